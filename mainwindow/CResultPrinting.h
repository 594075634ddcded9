#pragma once
// Where the printed result lands on the page, kept apart from the slot so
// that it can be checked without a printer.
#include <QRectF>
#include <QSize>

namespace Helper {

// The picture at 90 percent of the largest size of its aspect ratio that fits
// the page rectangle, centred; computed in floating point at the device's own
// resolution so that the aspect ratio holds to a fraction of a device pixel.
// An empty picture or page gives an empty rectangle.
QRectF PrintPlacement(const QSize &picture, const QRectF &page);

// Wider than high prints landscape; square and higher pictures portrait.
inline bool PrintLandscape(int width, int height) { return height < width; }

} // namespace Helper
