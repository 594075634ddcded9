#include "model/CExposure.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureEnvironment.h"
#include "engine/shared/MP_buffers.h"
#include "engine/display/MP_charts.h"
#include "engine/top/MP_dispatch.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_statistics.h"
#include "engine/display/MP_view.h"
#include "app/ProgressService.h"

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>

unsigned char g_PreviewBorderColor[3] = {46, 46, 46};

namespace {
namespace exposureimage {

std::atomic<int> g_instances{0};

// The ARGB32 render target shared by every pixmap maker. It grows when a
// larger picture is rendered and is used under its mutex only, so pixmap
// makers on several threads take turns instead of overwriting each other.
struct Scratch {
    QMutex mutex;
    unsigned int *data = nullptr;
    std::size_t bytes = 0;
};

Scratch &scratch()
{
    static Scratch s;
    return s;
}

// Makes the scratch array hold at least `bytes`; the mutex is held.
bool ensureScratch(std::size_t bytes)
{
    Scratch &s = scratch();
    if (s.data && s.bytes >= bytes)
        return true;
    auto *grown = static_cast<unsigned int *>(MP_allocLarge(std::int64_t(bytes)));
    if (!grown)
        return false;
    std::free(s.data);
    s.data = grown;
    s.bytes = bytes;
    return true;
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Renders a targetWidth x targetHeight picture into the scratch array and
// turns it into a pixmap. Rendering holds the engine lock because the view
// renderers keep process-wide band state. Off the GUI thread the picture is
// copied out before the scratch array is released, so the GUI thread can
// render while the worker waits for its conversion.
QPixmap renderPixmap(int targetWidth, int targetHeight, const std::function<void(unsigned int *)> &render,
                     bool storeBorder, bool histogramBorder)
{
    if (targetWidth <= 0 || targetHeight <= 0)
        return QPixmap();
    Scratch &s = scratch();
    QMutexLocker lock(&s.mutex);
    if (!ensureScratch(std::size_t(targetWidth) * std::size_t(targetHeight) * 4u)) {
        lock.unlock();
        IExposure::ReportOutOfMemory();
        return QPixmap();
    }
    {
        const MP_EngineLock engine;
        render(s.data);
    }
    if (histogramBorder) {
        g_PreviewBorderColor[0] = g_PreviewBorderColor[1] = g_PreviewBorderColor[2] = 46;
    } else if (storeBorder) {
        MP_calcBorderAverageColor(targetWidth, targetHeight, reinterpret_cast<const unsigned char *>(s.data),
                                  &g_PreviewBorderColor[0], &g_PreviewBorderColor[1], &g_PreviewBorderColor[2]);
    }
    const QImage view(reinterpret_cast<const uchar *>(s.data), targetWidth, targetHeight, targetWidth * 4,
                      QImage::Format_ARGB32);
    if (onGuiThread())
        return ExposureImageToPixmap(view);
    const QImage own = view.copy();
    lock.unlock();
    return ExposureImageToPixmap(own);
}

// Two pictures of the last size are kept: a picture that no pixmap shares
// any more is written again rather than a new one mapped (mapping and
// clearing hundreds of megabytes costs more than rendering them). The one
// the preview shows stays shared and is never written.
QMutex &keptPicturesMutex()
{
    static QMutex mutex;
    return mutex;
}

// A picture of width x height that nothing else shares, or null without
// memory; keptPicturesMutex() is held.
QImage g_keptPictures[2];

QImage *keptPicture(int width, int height)
{
    QImage (&kept)[2] = g_keptPictures;
    static int older = 0;
    for (QImage &picture : kept)
        if (picture.width() == width && picture.height() == height && picture.isDetached())
            return &picture;
    // A kept picture of another size goes first, else the older one.
    int slot = older;
    for (int i = 0; i < 2; ++i)
        if (kept[i].width() != width || kept[i].height() != height) {
            slot = i;
            break;
        }
    older = 1 - slot;
    kept[slot] = QImage(width, height, QImage::Format_RGB32);
    return kept[slot].isNull() ? nullptr : &kept[slot];
}

// The preview renderer writes opaque pixels: they go straight into an image
// of their own that the pixmap takes over as it is. A full-size picture
// (24 megapixels and more) then costs one pass of the band renderer instead
// of a render into the scratch array, a search for transparent pixels and a
// single-threaded conversion into a newly mapped copy.
QPixmap renderRGB48(const std::uint16_t *image, int width, int height, int targetWidth, int targetHeight,
                    bool storeBorder)
{
    if (!image || width <= 0 || height <= 0)
        return QPixmap();
    int tw = 0, th = 0;
    MP_UI_LimitImageSize(targetWidth, targetHeight, &tw, &th);
    if (tw <= 0 || th <= 0)
        return QPixmap();
    const int gamma = (ExposureViewOptions().bGammaView && MP_UI_GetExposureEditMode()) ? 1 : 0;
    QMutexLocker lock(&keptPicturesMutex());
    QImage *picture = keptPicture(tw, th);
    if (!picture || picture->bytesPerLine() != qsizetype(tw) * 4) {
        lock.unlock();
        IExposure::ReportOutOfMemory();
        return QPixmap();
    }
    auto *out = reinterpret_cast<unsigned int *>(picture->bits()); // not shared: written in place
    {
        const MP_EngineLock engine;
        MP_renderPreviewARGB32(tw, th, tw, width, 0.0f, 0.0f, float(width), float(height), image, out, gamma);
    }
    if (storeBorder)
        MP_calcBorderAverageColor(tw, th, picture->constBits(), &g_PreviewBorderColor[0], &g_PreviewBorderColor[1],
                                  &g_PreviewBorderColor[2]);
    const QImage shown = *picture; // shared with the pixmap from here on
    lock.unlock();
    return ExposureImageToPixmap(shown);
}

bool imgPreviewMode() { return getApplicationSettings()->m_bPreviewMode; }

} // namespace exposureimage
} // namespace

using namespace exposureimage;

// ---------------------------------------------------------------------------------------------

QString FileNameFromPath(const QString &path)
{
    const QString afterBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString afterSlash = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

bool FitSizeKeepingAspect(int &width, int &height, int sourceWidth, int sourceHeight)
{
    const bool requested = width > 0 || height > 0;
    if (width > 0 && height > 0 && width <= sourceWidth && height <= sourceHeight && sourceWidth > 0 &&
        sourceHeight > 0) {
        if (float(width) / float(height) >= float(sourceWidth) / float(sourceHeight))
            width = int(float(height) / float(sourceHeight) * float(sourceWidth));
        else
            height = int(float(width) / float(sourceWidth) * float(sourceHeight));
    } else {
        width = sourceWidth;
        height = sourceHeight;
    }
    return requested;
}

QPixmap CreatePixmapFromRGB48(const std::uint16_t *image, int width, int height, int targetWidth, int targetHeight)
{
    return renderRGB48(image, width, height, targetWidth, targetHeight, false);
}

QPixmap CreateHistogramPixmap(const std::uint16_t *image, int width, int height, int targetWidth, int targetHeight,
                              bool f1, bool f2, bool f3, bool f4, bool f5)
{
    if (!image || width <= 0 || height <= 0)
        return QPixmap();
    int tw = std::min(targetWidth, width), th = std::min(targetHeight, height);
    MP_UI_LimitImageSize(tw, th, &tw, &th);
    return renderPixmap(
        tw, th,
        [&](unsigned int *out) {
            MP_renderHistogram(image, out, tw, width, height, tw, th, f1, f2, f3, f4, f5, 1);
        },
        false, true);
}

// --- IExposure ------------------------------------------------------------------------------

IExposure::IExposure() { ++g_instances; }

IExposure::~IExposure()
{
    ReleaseImages();
    if (--g_instances == 0) {
        Scratch &s = scratch();
        const QMutexLocker lock(&s.mutex);
        std::free(s.data);
        s.data = nullptr;
        s.bytes = 0;
        // The kept preview pictures go with the scratch array; a pixmap
        // still on screen keeps its own share.
        const QMutexLocker pictures(&keptPicturesMutex());
        for (QImage &picture : g_keptPictures)
            picture = QImage();
    }
}

int IExposure::InstanceCount() { return g_instances.load(); }

std::size_t IExposure::ScratchBytes()
{
    Scratch &s = scratch();
    const QMutexLocker lock(&s.mutex);
    return s.data ? s.bytes : 0;
}

void IExposure::ReleaseImages()
{
    std::free(m_pImage);
    m_pImage = nullptr;
    std::free(m_pPreviewImage);
    m_pPreviewImage = nullptr;
    m_KeptImage = {};
    m_KeptPreviewImage = {};
}

void IExposure::FreeFullSizeInPreviewMode()
{
    if (!getApplicationSettings()->m_bPreviewMode)
        return;
    std::free(m_pImage);
    m_pImage = nullptr;
    m_KeptImage = {};
}

void IExposure::ReportOutOfMemory()
{
    ProgressSendText(0, tr("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

bool IExposure::Allocate()
{
    if (m_iWidth <= 0 || m_iHeight <= 0 || m_iPreviewWidth <= 0 || m_iPreviewHeight <= 0)
        return false; // SetFile has not given the exposure its sizes
    const std::size_t full = std::size_t(m_iWidth) * std::size_t(m_iHeight);
    const std::size_t preview = std::size_t(m_iPreviewWidth) * std::size_t(m_iPreviewHeight);
    // Every pixel of both images is written before it is read (conversion,
    // scaling), so blocks of the right size are kept and fresh ones are not
    // cleared.
    if (!m_KeptImage.Holds(m_pImage, full * 6u)) {
        std::free(m_pImage);
        m_pImage = static_cast<std::uint16_t *>(MP_allocLarge(std::int64_t(full) * 6));
        m_KeptImage = {m_pImage, full * 6u};
    }
    if (!m_KeptPreviewImage.Holds(m_pPreviewImage, preview * 6u)) {
        std::free(m_pPreviewImage);
        m_pPreviewImage = static_cast<std::uint16_t *>(MP_allocLarge(std::int64_t(preview) * 6));
        m_KeptPreviewImage = {m_pPreviewImage, preview * 6u};
    }
    bool scratchOk = true;
    {
        Scratch &s = scratch();
        const QMutexLocker lock(&s.mutex);
        if (!s.data)
            scratchOk = ensureScratch(full * 4u);
    }
    if (!m_pImage || !m_pPreviewImage || !scratchOk) {
        ReportOutOfMemory();
        return false;
    }
    OnAllocated();
    return true;
}

int IExposure::SmallPictureSide() { return MP_UI_GetVideoEdition() ? 120 : 500; }

void IExposure::WorkingSize(int &width, int &height) const
{
    if (imgPreviewMode()) {
        width = m_iPreviewWidth;
        height = m_iPreviewHeight;
    } else {
        width = m_iWidth;
        height = m_iHeight;
    }
}

QPixmap IExposure::GetPixmap(int width, int height)
{
    int sw = 0, sh = 0;
    WorkingSize(sw, sh);
    const bool requested = FitSizeKeepingAspect(width, height, sw, sh);
    const bool small = width < SmallPictureSide() || height < SmallPictureSide();
    const std::uint16_t *image = m_pPreviewImage;
    int iw = m_iPreviewWidth, ih = m_iPreviewHeight;
    if (!small && !imgPreviewMode()) {
        image = m_pImage;
        iw = m_iWidth;
        ih = m_iHeight;
    }
    return renderRGB48(image, iw, ih, width, height, !requested);
}

// --- CExposure ----------------------------------------------------------------------------

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    ReleaseWeightPlanes();
    std::free(m_pSignedWeightMap);
    std::free(m_pPreviewSignedWeightMap);
}

void CExposure::ReleaseWeightPlanes()
{
    std::free(m_pWeightPlane);
    m_pWeightPlane = nullptr;
    std::free(m_pPreviewWeightPlane);
    m_pPreviewWeightPlane = nullptr;
    m_KeptWeightPlane = {};
    m_KeptPreviewWeightPlane = {};
}

bool CExposure::Allocate()
{
    if (m_iWidth <= 0 || m_iHeight <= 0 || m_iPreviewWidth <= 0 || m_iPreviewHeight <= 0)
        return false; // SetFile has not given the exposure its sizes
    const std::size_t full = std::size_t(m_iWidth) * std::size_t(m_iHeight) * 2u;
    const std::size_t preview = std::size_t(m_iPreviewWidth) * std::size_t(m_iPreviewHeight) * 2u;
    // Nothing of this subsystem computes the weight planes; they start at 0.
    // Fresh planes come zeroed from the system; kept ones are cleared.
    if (m_KeptWeightPlane.Holds(m_pWeightPlane, full) &&
        m_KeptPreviewWeightPlane.Holds(m_pPreviewWeightPlane, preview)) {
        std::memset(m_pWeightPlane, 0, full);
        std::memset(m_pPreviewWeightPlane, 0, preview);
    } else {
        ReleaseWeightPlanes();
        m_pWeightPlane = static_cast<std::uint16_t *>(MP_callocLarge(std::int64_t(full)));
        m_pPreviewWeightPlane = static_cast<std::uint16_t *>(MP_callocLarge(std::int64_t(preview)));
        m_KeptWeightPlane = {m_pWeightPlane, full};
        m_KeptPreviewWeightPlane = {m_pPreviewWeightPlane, preview};
    }
    // New signed maps are neutral (0) until OnAllocated's first call, which
    // then needs no clearing of its own.
    m_bSignedMapsZero = !m_pSignedWeightMap && !m_pPreviewSignedWeightMap;
    if (!m_pSignedWeightMap)
        m_pSignedWeightMap = static_cast<std::int16_t *>(MP_callocLarge(std::int64_t(full)));
    if (!m_pPreviewSignedWeightMap)
        m_pPreviewSignedWeightMap = static_cast<std::int16_t *>(MP_callocLarge(std::int64_t(preview)));
    if (!m_pWeightPlane || !m_pSignedWeightMap || !m_pPreviewWeightPlane || !m_pPreviewSignedWeightMap) {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::Allocate();
}

void CExposure::OnAllocated()
{
    if (m_bSignedMapsReady)
        return;
    if (!m_bSignedMapsZero) {
        std::memset(m_pSignedWeightMap, 0, std::size_t(m_iWidth) * std::size_t(m_iHeight) * 2u);
        std::memset(m_pPreviewSignedWeightMap, 0, std::size_t(m_iPreviewWidth) * std::size_t(m_iPreviewHeight) * 2u);
    }
    m_bSignedMapsReady = true;
}

QPixmap CExposure::GetWeightmapPixmap(int width, int height)
{
    int sw = 0, sh = 0;
    WorkingSize(sw, sh);
    const bool requested = FitSizeKeepingAspect(width, height, sw, sh);
    const bool preview = imgPreviewMode();
    const std::uint16_t *weights = preview ? m_pPreviewWeightPlane : m_pWeightPlane;
    const std::int16_t *signedMap = preview ? m_pPreviewSignedWeightMap : m_pSignedWeightMap;
    if (!weights || !signedMap || sw <= 0 || sh <= 0)
        return QPixmap();
    int tw = 0, th = 0;
    MP_UI_LimitImageSize(width, height, &tw, &th);
    return renderPixmap(
        tw, th,
        [&](unsigned int *out) {
            MP_renderWeightMapARGB32(tw, th, tw, sw, 0.0f, 0.0f, float(sw), float(sh), weights, signedMap, out);
        },
        !requested, false);
}

QPixmap CExposure::GetHistogramPixmap(int width, int height, bool f1, bool f2, bool f3, bool f4, bool f5)
{
    if (width == -1 && height == -1)
        WorkingSize(width, height);
    const bool small = width < SmallPictureSide() || height < SmallPictureSide();
    if (small || imgPreviewMode())
        return CreateHistogramPixmap(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, width, height, f1, f2, f3,
                                     f4, f5);
    return CreateHistogramPixmap(m_pImage, m_iWidth, m_iHeight, width, height, f1, f2, f3, f4, f5);
}

// --- CExposureBatch -------------------------------------------------------------------------

bool CExposureBatch::Allocate()
{
    if (m_iWidth <= 0 || m_iHeight <= 0 || m_iPreviewWidth <= 0 || m_iPreviewHeight <= 0)
        return false; // SetFile has not given the exposure its sizes
    ReleaseWeightPlanes();
    if (imgPreviewMode()) {
        const std::size_t bytes = std::size_t(m_iPreviewWidth) * std::size_t(m_iPreviewHeight) * 2u;
        m_pPreviewWeightPlane = static_cast<std::uint16_t *>(std::malloc(bytes));
        if (!m_pPreviewSignedWeightMap)
            m_pPreviewSignedWeightMap = static_cast<std::int16_t *>(std::malloc(bytes));
        if (!m_pPreviewWeightPlane || !m_pPreviewSignedWeightMap) {
            ReportOutOfMemory();
            return false;
        }
    } else {
        const std::size_t bytes = std::size_t(m_iWidth) * std::size_t(m_iHeight) * 2u;
        m_pWeightPlane = static_cast<std::uint16_t *>(std::malloc(bytes));
        if (!m_pSignedWeightMap)
            m_pSignedWeightMap = static_cast<std::int16_t *>(std::malloc(bytes));
        if (!m_pWeightPlane || !m_pSignedWeightMap) {
            ReportOutOfMemory();
            return false;
        }
    }
    return IExposure::Allocate();
}

void CExposureBatch::OnAllocated()
{
    if (imgPreviewMode()) {
        const std::size_t bytes = std::size_t(m_iPreviewWidth) * std::size_t(m_iPreviewHeight) * 2u;
        std::memset(m_pPreviewWeightPlane, 0, bytes);
        std::memset(m_pPreviewSignedWeightMap, 0, bytes);
    } else {
        const std::size_t bytes = std::size_t(m_iWidth) * std::size_t(m_iHeight) * 2u;
        std::memset(m_pWeightPlane, 0, bytes);
        std::memset(m_pSignedWeightMap, 0, bytes);
    }
}
