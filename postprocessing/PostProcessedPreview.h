#pragma once
// The two post-processed preview arrays. The chain run works in place on a
// copy of the tone-mapped image scaled to the size in which it is shown: the
// first array serves the main image (preview, histogram, saving, restore
// points, batch preview, magnifier), the second the preset tiles. Callers
// fill an array with scalePreviewBuffer, run the chain on it, then take a
// pixmap of it or read it.
//
// Arrays are RGB48, rows packed, allocated with malloc. Calls must not
// overlap (GUI thread, and the batch window's thread for batch items).
#include <QPixmap>
#include <QSize>

#include <cstdint>

// Fills the first (second false) or second array with the source scaled to
// the requested size, fitted to the source's aspect (a request larger than
// the source, or with a side of 0 or less, gives the source size). The
// array is kept while its size stays, else reallocated. Nothing happens
// without a source or with an empty source size. Returns false when the
// array cannot be allocated (it is then absent); the caller tells the user.
bool scalePreviewBuffer(const std::uint16_t *source, const QSize &sourceSize, const QSize &requestedSize,
                        bool second = false);
std::uint16_t *getPreviewBuffer(bool second = false);    // null while absent
QSize getPreviewBufferSize(bool second = false);          // (-1, -1) while absent
// Releases both arrays and marks them absent.
void freePreviewBuffers();

// Pixmap of the first or second array at its size. With borderColour the
// preview border colour becomes the average border colour of the rendered
// picture, else rgb(46, 46, 46).
QPixmap createPreviewBufferPixmap(bool borderColour, bool second = false);
// Histogram picture of the first array (target size and five channel switches).
QPixmap createPreviewBufferHistogramPixmap(int targetWidth, int targetHeight, bool f1, bool f2, bool f3, bool f4,
                                          bool f5);
// The preview border colour last set here (red, green, blue).
void getPreviewBorderColour(std::uint8_t *red, std::uint8_t *green, std::uint8_t *blue);

namespace PostProcessingLinks {
// What the preview arrays need of the image data model: its pixmap renderers
// and the border-colour bytes the image preview paints its frame with. With
// nothing installed the pixmap is a plain display conversion and the
// histogram picture is empty.
class IPreviewImaging
{
public:
    virtual ~IPreviewImaging() = default;
    virtual QPixmap CreatePixmapFromRGB48(const std::uint16_t *rgb48, int width, int height, int targetWidth,
                                          int targetHeight) = 0;
    virtual QPixmap CreatePreviewPixmap(const std::uint16_t *rgb48, int width, int height, int targetWidth,
                                        int targetHeight, bool f1, bool f2, bool f3, bool f4, bool f5) = 0;
    virtual void SetPreviewBorderColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
};
void setPreviewImaging(IPreviewImaging *imaging);
IPreviewImaging *previewImaging();

} // namespace PostProcessingLinks
