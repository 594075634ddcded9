#pragma once
// The arithmetic of the central image preview, free of widgets so that it can
// be checked case by case: zoom steps, fitting, the busy overlay's texts and
// remaining time, the navigator decision and the status-row texts.
#include <QPoint>
#include <QSize>
#include <QString>

namespace PreviewRules {

// Zoom factors are percent values; the zoom slider clamps the results into
// its range afterwards.
// The next multiple of 25 above z.
int ZoomIn(int z);
// The next multiple of 25 below z.
int ZoomOut(int z);
// One wheel step whatever the size of delta: about -9 % for a negative delta,
// +10.1 % for a positive one, at least one percent point; 0 keeps z.
int WheelZoom(int z, int delta);
// The zoom at which an image of imageWidth x imageHeight fills a view of
// viewWidth x viewHeight (99 % of the limiting side). Without a usable view
// or image size there is nothing to fit to: the current zoom is returned.
int FitZoom(int viewWidth, int viewHeight, int imageWidth, int imageHeight, int currentZoom);
// One side of the picture shown at zoom z.
int ZoomedSide(int side, int z);
// The scroll value that keeps a relative scroll position at a new maximum.
int ScrollValueAt(int maximum, float relative);
// value / maximum, or 0.5 when the maximum is not above 0.
float RelativeScroll(int value, int maximum);

// A position on the label in pixels of the pixmap shown scaled on it.
QPoint PixmapPosition(QPoint labelPos, int pixmapWidth, int labelWidth);
// The same for a pixmap whose pixels are shown at pixelAspect (width over
// height): the label then has another aspect than the pixmap, and each axis
// has its own factor. Square pixels keep the one factor of both axes.
QPoint PixmapPosition(QPoint labelPos, QSize pixmap, QSize label, double pixelAspect);
// The width a picture of that many pixels takes at the pixel aspect.
int ShownWidth(int pixmapWidth, double pixelAspect);

// The navigator is drawn during a press on a picture larger than the view,
// once it was drawn before, the press was made with the left button or the
// hand moved 5 pixels (squared distance 25).
bool NavigatorVisible(bool pressed, bool labelLargerThanView, bool shownBefore, bool leftButton, int dragDistance2);

// Busy overlay of the thumbnail browsers (mode 1) and the preset gallery
// (mode 2): progress 0..1 and elapsed milliseconds.
// Estimated seconds still to go: the elapsed time extrapolated with a 10 %
// margin, plus one so that it never reads 0. Only meaningful for progress
// and elapsed time above 0.
int BusyRemainingSeconds(float progress, float elapsedMs);
// "2 Minuten 5 Sekunden", "1 Minute 0 Sekunden", "59 Sekunden" (translated).
QString RemainingTimeText(int seconds);

struct SBusyOverlayTexts
{
    QString strTitle;    // key and percentage, empty outside modes 1 and 2
    QString strHint;     // hint wrapped in one pair of dots per tenth done
    QString strTimeLeft; // empty unless progress and elapsed time are above 0
};
SBusyOverlayTexts BusyOverlayTexts(int mode, float progress, float elapsedMs);

// Status row of the preview for a series of fullWidth x fullHeight pixels.
// source: the master's file path or the project path.
QString StatusPathText(const QString &source, int fullWidth, int fullHeight);
// " - ISO 200 - Camera"; parts without data are left out.
QString StatusExifText(int iso, const QString &cameraModel);
// Pixel coordinates in the file as loaded of a position in the shown pixmap
// (shownWidth x shownHeight) of a series of fullWidth x fullHeight pixels,
// reduced by sizeReduction when it was loaded.
QPoint FilePosition(QPoint shownPos, int shownWidth, int shownHeight, int fullWidth, int fullHeight,
                    int sizeReduction);
// The relative position (0..1) of the centre of a shown pixel.
float RelativePixelCentre(int pos, int side);

} // namespace PreviewRules
