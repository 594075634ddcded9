/*
 * Keeps two malloc'd RGB48 pictures in file-wide slots and renders them as pixmaps.
 * scalePreviewBuffer fits the requested size, reallocates the slot when that size changed and
 * fills it; a caller then edits the pixels through getPreviewBuffer, and the pixmap functions draw
 * whatever the slot holds by then. Drawing goes through the installed imaging object if there is
 * one, and the border colour found on the way is kept here and passed on to it. The slots have no
 * lock, so filling, editing and drawing must follow one another.
 */
#include "postprocessing/PostProcessedPreview.h"

#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_statistics.h"
#include "engine/display/MP_view.h"

#include <QImage>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
namespace ppreview {

// Null data goes with the size -1 x -1. A fitted size is at least 1 x 1, so an absent slot can't
// pass for one that already has the right size.
struct Slot {
    std::uint16_t *data = nullptr;
    int width = -1;
    int height = -1;
};

// g_PreviewBuffer: [0] the main image, [1] the preset tiles.
Slot g_PreviewBuffer[2];
std::uint8_t s_borderColour[3] = {46, 46, 46};
std::atomic<PostProcessingLinks::IPreviewImaging *> s_imaging{nullptr};

// A request that fits inside the source is shrunk to the source's aspect
// ratio; anything else gives the source size.
void fitSizeKeepingAspect(int &width, int &height, int sourceWidth, int sourceHeight)
{
    // The side that is too long for the source's shape is cut, so the result stays inside the
    // request. A 4000 x 2000 source asked for 1000 x 1000 has ratio 1 against 2, so the height
    // becomes 1000 / 4000 * 2000 = 500.
    if (width > 0 && height > 0 && width <= sourceWidth && height <= sourceHeight) {
        if (float(width) / float(height) >= float(sourceWidth) / float(sourceHeight))
            width = int(float(height) / float(sourceHeight) * float(sourceWidth));
        else
            height = int(float(width) / float(sourceWidth) * float(sourceHeight));
    } else {
        // One side over the source is enough to get here: 5000 x 100 asked of a 4000 x 2000 source
        // gives 4000 x 2000.
        width = sourceWidth;
        height = sourceHeight;
    }
    // Truncation can reach 0 for very flat pictures: 4000 x 10 asked for 100 x 10 gives a height
    // of 0.25, cut to 0 and raised to 1 here.
    width = std::max(width, 1);
    height = std::max(height, 1);
}

void setBorderColour(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    s_borderColour[0] = r;
    s_borderColour[1] = g;
    s_borderColour[2] = b;
    if (PostProcessingLinks::IPreviewImaging *imaging = s_imaging)
        imaging->SetPreviewBorderColour(r, g, b);
}

} // namespace ppreview
} // namespace

bool scalePreviewBuffer(const std::uint16_t *source, const QSize &sourceSize, const QSize &requestedSize, bool second)
{
    const int sw = sourceSize.width(), sh = sourceSize.height();
    // Returns true with the slot untouched, so true alone does not prove that the slot holds this
    // source, or anything.
    if (!source || sw < 1 || sh < 1)
        return true;
    int w = requestedSize.width(), h = requestedSize.height();
    ppreview::fitSizeKeepingAspect(w, h, sw, sh);

    ppreview::Slot &slot = ppreview::g_PreviewBuffer[second ? 1 : 0];
    if (!slot.data || slot.width != w || slot.height != h) {
        // The old array goes before the new one is requested, so the two never take memory
        // together. Pointers taken from getPreviewBuffer earlier are dangling from here on.
        std::free(slot.data);
        slot.data = nullptr;
        slot.width = slot.height = -1;
        // Six bytes a pixel: three channels of 16 bits.
        slot.data = static_cast<std::uint16_t *>(std::malloc(std::size_t(w) * std::size_t(h) * 6));
        if (!slot.data) {
            std::printf("scalePreviewBuffer() -> not enough memory for %d x %d\n", w, h);
            std::fflush(stdout);
            return false;
        }
    }
    if (w == sw && h == sh)
        MP_MT_CopyRGB48(source, slot.data, w, h);
    else
        MP_MT_ScaleRGB48(float(w), float(h), float(w), float(sw), float(sh), 0.0f, 0.0f, float(sw), float(sh),
                         source, slot.data);
    slot.width = w;
    slot.height = h;
    return true;
}

// The pointer holds until the slot changes size or freePreviewBuffers runs, so fetch it again
// after each scalePreviewBuffer.
std::uint16_t *getPreviewBuffer(bool second) { return ppreview::g_PreviewBuffer[second ? 1 : 0].data; }

QSize getPreviewBufferSize(bool second)
{
    const ppreview::Slot &slot = ppreview::g_PreviewBuffer[second ? 1 : 0];
    return QSize(slot.width, slot.height);
}

void freePreviewBuffers()
{
    for (ppreview::Slot &slot : ppreview::g_PreviewBuffer) {
        std::free(slot.data);
        // Resetting the pointer as well makes a second call harmless and lets the next
        // scalePreviewBuffer allocate afresh.
        slot = ppreview::Slot();
    }
}

QPixmap createPreviewBufferPixmap(bool borderColour, bool second)
{
    const ppreview::Slot &slot = ppreview::g_PreviewBuffer[second ? 1 : 0];
    // An absent slot leaves the border colour as it was.
    if (!slot.data)
        return QPixmap();
    QImage picture;
    QPixmap pixmap;
    // The atomic is read once, so the test and the call use the same pointer even if another is
    // installed meanwhile.
    if (PostProcessingLinks::IPreviewImaging *imaging = ppreview::s_imaging) {
        pixmap = imaging->CreatePixmapFromRGB48(slot.data, slot.width, slot.height, slot.width, slot.height);
        if (borderColour) {
            // The border average reads the blue, green and red bytes of each
            // 32-bit pixel, laid out alike in both formats: a raster
            // pixmap's image is shared, not copied, and a full-size picture
            // costs no second and third copy.
            picture = pixmap.toImage();
            if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
                picture = picture.convertToFormat(QImage::Format_ARGB32);
        }
    } else {
        picture = QImage(slot.width, slot.height, QImage::Format_ARGB32);
        if (picture.isNull())
            return QPixmap();
        MP_convertRGB48ToARGB32(slot.width, slot.height, slot.data, reinterpret_cast<unsigned int *>(picture.bits()));
        pixmap = QPixmap::fromImage(picture);
    }
    if (borderColour && !picture.isNull()) {
        unsigned char r = 0, g = 0, b = 0;
        MP_calcBorderAverageColor(picture.width(), picture.height(), picture.constBits(), &r, &g, &b);
        ppreview::setBorderColour(r, g, b);
    } else {
        // Also reached when the border colour was wanted but the imaging object returned a null
        // pixmap, whose image is null too.
        ppreview::setBorderColour(46, 46, 46);
    }
    return pixmap;
}

QPixmap createPreviewBufferHistogramPixmap(int targetWidth, int targetHeight, bool f1, bool f2, bool f3, bool f4,
                                          bool f5)
{
    const ppreview::Slot &slot = ppreview::g_PreviewBuffer[0];
    PostProcessingLinks::IPreviewImaging *imaging = ppreview::s_imaging;
    if (!slot.data || !imaging)
        return QPixmap();
    return imaging->CreatePreviewPixmap(slot.data, slot.width, slot.height, targetWidth, targetHeight, f1, f2, f3, f4,
                                        f5);
}

void getPreviewBorderColour(std::uint8_t *red, std::uint8_t *green, std::uint8_t *blue)
{
    if (red)
        *red = ppreview::s_borderColour[0];
    if (green)
        *green = ppreview::s_borderColour[1];
    if (blue)
        *blue = ppreview::s_borderColour[2];
}

namespace PostProcessingLinks {
void setPreviewImaging(IPreviewImaging *imaging) { ppreview::s_imaging = imaging; }
IPreviewImaging *previewImaging() { return ppreview::s_imaging; }
} // namespace PostProcessingLinks
