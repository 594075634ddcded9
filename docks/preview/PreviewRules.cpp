/*
 * Computes the preview's zoom steps, position mappings and texts from the arguments alone, without
 * stored state; the texts also depend on the installed translations and, for megapixels, the
 * default locale. Most conversions to int cut off the fraction, so results lean towards zero,
 * while ShownWidth rounds. BusyOverlayTexts builds its time line from BusyRemainingSeconds and
 * RemainingTimeText, and FilePosition builds on RelativePixelCentre.
 */
#include "docks/preview/PreviewRules.h"

#include <QLocale>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace PreviewRules {

// Integer division drops to the step at or below z first: 30 gives 50, and 50 gives 75.
int ZoomIn(int z) { return (z / 25 + 1) * 25; }

int ZoomOut(int z)
{
    const int down = (z / 25) * 25;
    // A value already on a step goes down a whole one, 100 to 75; others drop to the step below,
    // 110 to 100.
    return z % 25 == 0 ? down - 25 : down;
}

int WheelZoom(int z, int delta)
{
    if (delta < 0) {
        const int next = int(z * 0.9090909);
        return next == z ? z - 1 : next;
    }
    if (delta > 0) {
        const int next = int(z * 1.101);
        // Up to 9 the product truncates back to z (9 * 1.101 = 9.9), so without the forced step
        // the wheel would stick there.
        return next == z ? z + 1 : next;
    }
    return z;
}

int FitZoom(int viewWidth, int viewHeight, int imageWidth, int imageHeight, int currentZoom)
{
    if (viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return currentZoom;
    const float viewAspect = float(viewWidth) / float(viewHeight);
    const float imageAspect = float(imageWidth) / float(imageHeight);
    // The side that fills up first decides. An 800 x 600 view and a 4000 x 2000 image give 800 /
    // 4000 = 0.2, and 99 * 0.2 truncates to 19.
    const float scale =
        viewAspect >= imageAspect ? float(viewHeight) / float(imageHeight) : float(viewWidth) / float(imageWidth);
    return int(99.0f * scale);
}

int ZoomedSide(int side, int z) { return int(float(side) * (float(z) / 100.0f)); }

int ScrollValueAt(int maximum, float relative) { return int(float(maximum) * relative); }

// Counterpart of ScrollValueAt: 300 of 1200 is 0.25, which becomes 500 at a maximum of 2000.
// Without a scroll range, 0.5 lets a picture that grows start out centred.
float RelativeScroll(int value, int maximum) { return maximum > 0 ? float(value) / float(maximum) : 0.5f; }

// The result is not clamped, so a position off the label lands outside the pixmap and callers must
// check before reading a pixel.
QPoint PixmapPosition(QPoint labelPos, int pixmapWidth, int labelWidth)
{
    if (labelWidth <= 0)
        return QPoint(0, 0);
    const float s = float(pixmapWidth) / float(labelWidth);
    return QPoint(int(float(labelPos.x()) * s), int(float(labelPos.y()) * s));
}

QPoint PixmapPosition(QPoint labelPos, QSize pixmap, QSize label, double pixelAspect)
{
    if (pixelAspect == 1.0)
        return PixmapPosition(labelPos, pixmap.width(), label.width());
    if (label.width() <= 0 || label.height() <= 0)
        return QPoint(0, 0);
    // A 720 x 576 pixmap at aspect 2 on a 1440 x 576 label has factors 0.5 and 1.
    const float sx = float(pixmap.width()) / float(label.width());
    const float sy = float(pixmap.height()) / float(label.height());
    return QPoint(int(float(labelPos.x()) * sx), int(float(labelPos.y()) * sy));
}

int ShownWidth(int pixmapWidth, double pixelAspect)
{
    if (pixelAspect == 1.0 || pixmapWidth <= 0)
        return pixmapWidth;
    // The lower bound keeps a very narrow picture visible: 3 pixels at 0.1 round to 0 and become
    // 1.
    return std::max(1, int(std::lround(double(pixmapWidth) * pixelAspect)));
}

bool NavigatorVisible(bool pressed, bool labelLargerThanView, bool shownBefore, bool leftButton, int dragDistance2)
{
    return pressed && labelLargerThanView && (shownBefore || leftButton || dragDistance2 >= 25);
}

int BusyRemainingSeconds(float progress, float elapsedMs)
{
    if (progress <= 0.0f || elapsedMs <= 0.0f)
        return 0;
    // At 0.25 after 10000 ms: 11 s with the margin, times 0.75 / 0.25, is 33, plus one gives 34.
    // The guard above prevents a division by zero.
    return 1 - int(elapsedMs * (-1.1f) / 1000.0f * (1.0f - progress) / progress);
}

QString RemainingTimeText(int seconds)
{
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    if (minutes < 1)
        return QStringLiteral("%1 %2").arg(QString::number(rest), QCoreApplication::translate("_QPreviewLabel", "Sekunden"));
    // Minutes are not split into hours: 3700 gives 61 and 40. One arg call fills all places in a
    // single pass, so a percent sign in a translation is not taken for a placeholder.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::number(minutes), minutes >= 2 ? QCoreApplication::translate("_QPreviewLabel", "Minuten")
                                 : QCoreApplication::translate("_QPreviewLabel", "Minute"), QString::number(rest),
             QCoreApplication::translate("_QPreviewLabel", "Sekunden"));
}

SBusyOverlayTexts BusyOverlayTexts(int mode, float progress, float elapsedMs)
{
    SBusyOverlayTexts texts;
    QString hint;
    if (mode == 1) {
        texts.strTitle = QCoreApplication::translate("_QPreviewLabel", "Vorschaubilder werden erzeugt");
        hint = QCoreApplication::translate("_QPreviewLabel", "Bitte einen Moment Geduld");
    } else if (mode == 2) {
        texts.strTitle = QCoreApplication::translate("_QPreviewLabel", "Galerie wird erstellt");
        hint = QCoreApplication::translate("_QPreviewLabel", "ESC zum abbrechen");
    }
    if (!texts.strTitle.isEmpty())
        texts.strTitle += QStringLiteral(" ... %1%").arg(double(progress) * 100.0, 3, 'f', 0);
    const int pairs = int(progress * 10.0f);
    // Progress 0.35 puts three dots on each side. This runs in other modes too, where the hint is
    // otherwise empty.
    for (int i = 0; i < pairs; ++i)
        hint = QStringLiteral(". ") + hint + QStringLiteral(" .");
    texts.strHint = hint;
    if (progress > 0.0f && elapsedMs > 0.0f)
        texts.strTimeLeft = QCoreApplication::translate("_QPreviewLabel", "verbleibende Berechnungszeit") + QStringLiteral(": ") +
                            RemainingTimeText(BusyRemainingSeconds(progress, elapsedMs));
    return texts;
}

QString StatusPathText(const QString &source, int fullWidth, int fullHeight)
{
    // Converting before multiplying avoids int overflow; 6000 x 4000 gives 24.00.
    const double megapixels = double(fullWidth) * double(fullHeight) / 1000000.0;
    // The source is joined on rather than passed through arg, so percent signs in a path stay as
    // they are.
    return source + QStringLiteral(" - %1x%2 ").arg(fullWidth).arg(fullHeight) + QCoreApplication::translate("HDRImagePreview", "Pixel") +
           QStringLiteral(" (%1 ").arg(QLocale().toString(megapixels, 'f', 2)) + QCoreApplication::translate("HDRImagePreview", "Abkürzung Megapixel") +
           QStringLiteral(")");
}

QString StatusExifText(int iso, const QString &cameraModel)
{
    QString text;
    if (iso >= 0)
        text = QStringLiteral(" - ") + QCoreApplication::translate("HDRImagePreview", "ISO") + QStringLiteral(" %1").arg(iso);
    if (!cameraModel.isEmpty())
        text += QStringLiteral(" - ") + cameraModel;
    return text;
}

// The half pixel keeps results for valid positions strictly between 0 and 1: of 4 pixels, the
// first is 0.125 and the last 0.875.
float RelativePixelCentre(int pos, int side) { return side > 0 ? (float(pos) + 0.5f) / float(side) : 0.0f; }

QPoint FilePosition(QPoint shownPos, int shownWidth, int shownHeight, int fullWidth, int fullHeight,
                    int sizeReduction)
{
    const float f = float(sizeReduction);
    // Shown pixel 1 of 4, full width 4000 and reduction 2 give 2 * 4000 * 0.375 = 3000, the middle
    // of the file pixels it covers.
    return QPoint(int(f * float(fullWidth) * RelativePixelCentre(shownPos.x(), shownWidth)),
                  int(f * float(fullHeight) * RelativePixelCentre(shownPos.y(), shownHeight)));
}

} // namespace PreviewRules
