/*
 * Provides stateless helpers for painting, rounding, interpolation, geometry, text and image
 * generation. Most build on a few basics: Round makes the saturating float-to-int step,
 * ClampEitherOrder accepts bounds in either order, and WrapDegrees normalises angles. The shadowed
 * painters hand their figure to DrawWithShadow, which draws it twice, while the plain arc, circle,
 * cross and plus painters use whatever pen the caller has set. Image generators check their input
 * first and return false, with the image unchanged, when they cannot work on it.
 */
#include "helper/HelperFunctions.h"

#include <QLocale>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPixmap>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Helper {

namespace {

// Sorting the bounds first allows min > max, for which std::clamp is undefined.
// ClampEitherOrder(12, 10, 0) gives 10.
template <typename T> T ClampEitherOrder(T value, T a, T b)
{
    const T lo = std::min(a, b);
    const T hi = std::max(a, b);
    return value < lo ? lo : (value > hi ? hi : value);
}

// NaN fails both comparisons and comes back as NaN.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Draws `figure(offset)` once shifted by (1, 1) with the shadow pen, then
// unshifted with the painter's own pen; the painter state is restored.
template <typename Figure> void DrawWithShadow(QPainter &painter, int shadowWidth, Figure figure)
{
    painter.save();
    const QPen pen = painter.pen();
    QPen shadow = pen;
    // Only the colour changes, so the shadow keeps the line style and caps of the caller's pen. A
    // shadowWidth of 0 or less keeps its width too.
    shadow.setColor(QColor(QRgb(kShadowColor)));
    if (shadowWidth > 0)
        shadow.setWidth(shadowWidth);
    painter.setPen(shadow);
    figure(1);
    painter.setPen(pen);
    figure(0);
    painter.restore();
}

QRect SquareAround(const QPoint &centre, int radius)
{
    // Both corners are inclusive, so the side is 2 * radius + 1: radius 3 around (10, 10) spans 7
    // to 13, which is 7 pixels. The floating-point painters use exactly 2 * radius.
    return QRect(QPoint(centre.x() - radius, centre.y() - radius), QPoint(centre.x() + radius, centre.y() + radius));
}

} // namespace

// ---- painters -------------------------------------------------------------

void DrawRectOutline(QPainter &painter, const QRect &rect, const QColor &color)
{
    painter.save();
    painter.setPen(QPen(color));
    // A one-pixel outline reaches one pixel past the rectangle's size, so the corner is pulled in
    // by one. For a rectangle covering 0 to 9 the line then falls on 9 and not on 10.
    if (rect.isValid())
        painter.drawRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)));
    painter.restore();
}

void DrawShadowedRect(QPainter &painter, const QRect &rect, const QColor &color, const QColor &color2)
{
    painter.save();
    if (rect.isValid()) {
        const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
        // The right and bottom edges come first, so the two corners they share with the top and
        // left edges end up in `color`.
        painter.setPen(QPen(color2));
        painter.drawLine(r, b, r, t);
        painter.drawLine(r, b, l, b);
        painter.setPen(QPen(color));
        painter.drawLine(l, t, r, t);
        painter.drawLine(l, t, l, b);
    }
    painter.restore();
}

void DrawPolygon(QPainter &painter, const QPoint *points, unsigned count)
{
    painter.save();
    // The cap keeps a huge unsigned count from turning negative in Qt's int parameter. With the
    // odd-even rule, areas that the outline encloses twice stay unfilled.
    if (points && count > 0)
        painter.drawPolygon(points, int(std::min<unsigned>(count, INT_MAX)), Qt::OddEvenFill);
    painter.restore();
}

void DrawArc(QPainter &painter, const QPoint &centre, int radius, int startDegrees, int spanDegrees)
{
    if (radius < 1)
        return;
    // QPainter takes angles in sixteenths of a degree, counter-clockwise from three o'clock; 45
    // degrees is passed as 720.
    painter.drawArc(SquareAround(centre, radius), startDegrees * 16, spanDegrees * 16);
}

void DrawArcF(QPainter &painter, const QPointF &centre, float radius, float startDegrees, float spanDegrees)
{
    // Written as a negation so that a NaN radius is rejected as well.
    if (!(radius > 0.0f))
        return;
    const QRectF square(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
    painter.drawArc(square, Round(startDegrees * 16.0f), Round(spanDegrees * 16.0f));
}

void DrawCircle(QPainter &painter, const QPoint &centre, int radius)
{
    if (radius <= 0)
        return;
    painter.drawEllipse(SquareAround(centre, radius));
}

void DrawCircleF(QPainter &painter, const QPointF &centre, float radius)
{
    if (!(radius > 0.0f))
        return;
    painter.drawEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius));
}

void DrawCross(QPainter &painter, const QPointF &centre, float size)
{
    // The centre snaps to a whole pixel so that the arms stay symmetric, and size is the full
    // extent. Size 10 at (4.6, 7.2) gives diagonals across (0, 2) to (10, 12).
    const float cx = float(Round(float(centre.x())));
    const float cy = float(Round(float(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QLineF(cx - h, cy - h, cx + h, cy + h));
    painter.drawLine(QLineF(cx - h, cy + h, cx + h, cy - h));
}

void DrawPlus(QPainter &painter, const QPointF &centre, float size)
{
    const float cx = float(Round(float(centre.x())));
    const float cy = float(Round(float(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QLineF(cx - h, cy, cx + h, cy));
    painter.drawLine(QLineF(cx, cy - h, cx, cy + h));
}

void DrawShadowedLine(QPainter &painter, const QLine &line, int shadowWidth)
{
    DrawWithShadow(painter, shadowWidth, [&](int d) { painter.drawLine(line.translated(d, d)); });
}

void DrawShadowedArc(QPainter &painter, const QPoint &centre, int radius, int startDegrees, int spanDegrees,
                     int shadowWidth)
{
    DrawWithShadow(painter, shadowWidth, [&](int d) {
        if (radius > 0)
            DrawArc(painter, centre + QPoint(d, d), radius, startDegrees, spanDegrees);
    });
}

void DrawShadowedArcInRect(QPainter &painter, const QRect &rect, int startDegrees, int spanDegrees, int shadowWidth)
{
    // The arc follows the ellipse inscribed in rect, so unequal sides give an elliptical arc.
    DrawWithShadow(painter, shadowWidth,
                   [&](int d) { painter.drawArc(rect.translated(d, d), startDegrees * 16, spanDegrees * 16); });
}

void DrawShadowedCircle(QPainter &painter, const QPoint &centre, int radius, int shadowWidth)
{
    DrawWithShadow(painter, shadowWidth, [&](int d) {
        if (radius > 0)
            DrawCircle(painter, centre + QPoint(d, d), radius);
    });
}

void DrawShadowedCross(QPainter &painter, const QPointF &centre, float size, int shadowWidth)
{
    // The offset is added to the centre before DrawCross rounds it.
    DrawWithShadow(painter, shadowWidth, [&](int d) { DrawCross(painter, centre + QPointF(d, d), size); });
}

void DrawShadowedPlus(QPainter &painter, const QPointF &centre, float size, int shadowWidth)
{
    DrawWithShadow(painter, shadowWidth, [&](int d) { DrawPlus(painter, centre + QPointF(d, d), size); });
}

// ---- rounding and arithmetic ----------------------------------------------

int Round(float x)
{
    // Converting a float outside the int range is undefined; saturate.
    if (std::isnan(x))
        return 0;
    if (x >= 2147483520.0f) // largest float below 2^31 (after adding 0.5)
        return INT_MAX;
    if (x <= -2147483520.0f)
        return INT_MIN;
    // The cast truncates toward zero, so adding or subtracting 0.5 rounds halves away from zero:
    // 2.5 gives 3 and -2.5 gives -3.
    return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f);
}

float RoundToDecimals(float x, unsigned n)
{
    if (n > 8)
        return x;
    if (n == 0)
        return float(Round(x));
    // The value is scaled up, rounded and scaled back: 3.14159 with n = 2 becomes 314.159, then
    // 314, then 3.14. More than 8 decimals exceeds float precision, so such a request returned x
    // above.
    const float f = std::pow(10.0f, float(n));
    const float scaled = f * x;
    // Beyond the int range a float carries no decimals worth rounding.
    if (!(std::fabs(scaled) < 2147483520.0f))
        return x;
    return float(Round(scaled)) / f;
}

float LogBase(float base, float x)
{
    // Outside this domain the result is 0, including x between 0 and 1, so callers never see a
    // negative logarithm or an infinity from log(0).
    if (base > 1.0f && x >= 1.0f)
        return std::log(x) / std::log(base);
    return 0.0f;
}

// The tolerance is absolute and does not scale with the operands; a NaN on either side compares
// unequal.
bool FuzzyEqual(float a, float b) { return std::fabs(a - b) < kFuzzyTolerance; }

bool IsInRange(int value, int min, int max) { return min <= value && value <= max; }

bool IsValidIndex(int index, int count) { return count > 0 && index >= 0 && index <= count - 1; }

int WrapToRange(int value, int min, int max)
{
    // Both ends belong to the range, so the period is max - min + 1. In 0..9, 12 becomes 2 and -1
    // becomes 9. The arithmetic is in long long because the span of two ints can overflow an int.
    // Reversed bounds, or a span of INT_MAX or more, skip the wrapping and are only clamped.
    const long long span = static_cast<long long>(max) - min;
    long long v = value;
    if (max >= min && span < INT_MAX) {
        const long long n = span + 1;
        // Quotients in double: exact for every int, so a value never lands a
        // period beyond the range.
        if (v < min)
            v += n * static_cast<long long>(std::ceil(double(min - v) / double(n)));
        else if (v > max)
            v += n * static_cast<long long>(std::floor(double(max - v) / double(n)));
    }
    return int(ClampEitherOrder<long long>(v, min, max));
}

float WrapDegrees(float degrees)
{
    // Whole turns are added or removed in one step, so -90 gives 270 and 450 gives 90. The result
    // can be 360 itself, for instance when a tiny negative angle rounds up, so callers must accept
    // both ends.
    float x = degrees;
    if (x < 0.0f)
        x += 360.0f * std::ceil(-x / 360.0f);
    else if (x > 360.0f)
        x -= 360.0f * std::ceil((x - 360.0f) / 360.0f);
    else if (x == 360.0f)
        x = 0.0f;
    return std::clamp(x, 0.0f, 360.0f);
}

float CyclePhase(float t, float period, float phase)
{
    if (!(t > 0.0f && period > 0.0f))
        return 0.0f;
    float p = t / period;
    // A positive phase makes the result repeat, since only the fraction is kept: t 1.5, period 1
    // and phase 0.25 give 0.75. Without a phase the result runs once and stays at 1 after the
    // first period.
    if (phase > 0.0f) {
        const float shifted = p + phase;
        p = shifted - std::floor(shifted);
    }
    return Clamp01(p);
}

// ---- interpolation and colours --------------------------------------------

int InterpolateInt(int from, int to, float t)
{
    // The difference is taken in long long because to - from can overflow an int. The final clamp
    // holds the result between the ends when t lies outside 0..1; from 10 to 20 at 0.25 gives
    // 12.5, rounded to 13.
    const int v = Round(float(from) + float(to - static_cast<long long>(from)) * t);
    return ClampEitherOrder(v, from, to);
}

unsigned short InterpolateUShort(unsigned short from, unsigned short to, float t)
{
    // The cast loses nothing, because InterpolateInt stays between its two 16-bit ends.
    return static_cast<unsigned short>(InterpolateInt(from, to, t));
}

int InterpolateIntPingPong(int from, int to, float t)
{
    // The weight climbs to 1 at t = 0.5 and falls back to 0 at t = 1, so t = 0.75 gives 0.5. Any t
    // outside 0..1 yields `from`.
    float s;
    if (t < 0.0f || t > 1.0f)
        s = 0.0f;
    else if (t <= 0.5f)
        s = 2.0f * t;
    else
        s = 1.0f - 2.0f * (t - 0.5f);
    return InterpolateInt(from, to, s);
}

QColor InterpolateColor(const QColor &from, const QColor &to, float t)
{
    // Channels are blended independently, alpha included, without premultiplying.
    return QColor(InterpolateInt(from.red(), to.red(), t), InterpolateInt(from.green(), to.green(), t),
                  InterpolateInt(from.blue(), to.blue(), t), InterpolateInt(from.alpha(), to.alpha(), t));
}

QColor InterpolateColorPingPong(const QColor &from, const QColor &to, float t)
{
    return QColor(InterpolateIntPingPong(from.red(), to.red(), t), InterpolateIntPingPong(from.green(), to.green(), t),
                  InterpolateIntPingPong(from.blue(), to.blue(), t), InterpolateIntPingPong(from.alpha(), to.alpha(), t));
}

int ColorDistance(const QColor &a, const QColor &b)
{
    // The sum runs from 0 for equal colours to 765 for black against white; alpha is ignored.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor FullBrightnessColor(const QColor &color)
{
    QColor result = color;
    if (color.spec() != QColor::Rgb)
        return result;
    const float r = color.redF(), g = color.greenF(), b = color.blueF();
    // Dividing by the largest channel brings it to 1 and keeps the ratios, and so the hue: (0.2,
    // 0.4, 0.1) becomes (0.5, 1, 0.25). Black has no ratio to keep and stays as it is, and colours
    // not stored as RGB were returned unchanged above.
    const float m = std::max({r, g, b});
    if (m > 0.0f) {
        result.setRedF(Clamp01(r / m));
        result.setGreenF(Clamp01(g / m));
        result.setBlueF(Clamp01(b / m));
    }
    return result;
}

// ---- points, sizes and rectangles ------------------------------------------

bool IsValidPixmap(const QPixmap *pixmap) { return pixmap && !pixmap->isNull(); }

bool IsInsideSize(const QPoint &point, const QSize &size)
{
    return point.x() >= 0 && point.x() <= size.width() - 1 && point.y() >= 0 && point.y() <= size.height() - 1;
}

bool IsLargerThan(const QRect &rect, const QSize &size)
{
    // Both sides must be strictly larger; a rectangle that equals the size in one direction does
    // not count.
    return rect.isValid() && rect.width() > size.width() && rect.height() > size.height();
}

bool RectContainsSize(const QRect &rect, const QSize &size)
{
    // Compares extents only; the rectangle's position plays no part.
    return rect.isValid() && rect.width() >= size.width() && rect.height() >= size.height();
}

float SquaredDistance(const QPointF &a, const QPointF &b)
{
    const float dx = float(b.x() - a.x());
    const float dy = float(b.y() - a.y());
    return dx * dx + dy * dy;
}

float Distance(const QPointF &a, const QPointF &b) { return std::sqrt(SquaredDistance(a, b)); }

float AngleDegrees(const QPointF &from, const QPointF &to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12)
        return 0.0f;
    // Screen y grows downwards, so dy is negated to make angles run counter-clockwise as in
    // QPainter: a point straight above `from` is at 90, one straight below at -90, wrapped to 270.
    // Coinciding points have no direction and gave 0 above.
    return WrapDegrees(std::atan2(float(-dy), float(dx)) * kDegreesPerRadian);
}

QPoint ToPoint(const QPointF &point, bool round)
{
    if (round)
        return QPoint(Round(float(point.x())), Round(float(point.y())));
    // The cast truncates toward zero, so -1.7 becomes -1 here but -2 with rounding.
    return QPoint(int(point.x()), int(point.y()));
}

QPoint ClampPoint(const QPoint &value, const QPoint &a, const QPoint &b)
{
    return QPoint(ClampEitherOrder(value.x(), a.x(), b.x()), ClampEitherOrder(value.y(), a.y(), b.y()));
}

QPointF ClampPointF(const QPointF &value, const QPointF &a, const QPointF &b)
{
    return QPointF(ClampEitherOrder(value.x(), a.x(), b.x()), ClampEitherOrder(value.y(), a.y(), b.y()));
}

void ClampRect(QRect &rect, const QRect &bounds)
{
    // Each edge is clamped on its own, so this is not an intersection: a rectangle spanning 20 to
    // 30 against bounds 0 to 9 collapses to the single column 9 and does not become empty.
    rect.setLeft(ClampEitherOrder(rect.left(), bounds.left(), bounds.right()));
    rect.setRight(ClampEitherOrder(rect.right(), bounds.left(), bounds.right()));
    rect.setTop(ClampEitherOrder(rect.top(), bounds.top(), bounds.bottom()));
    rect.setBottom(ClampEitherOrder(rect.bottom(), bounds.top(), bounds.bottom()));
}

QSizeF FitToAspectRatioF(const QSizeF &area, const QSizeF &aspect, int mode)
{
    if (area.width() <= 0 || area.height() <= 0 || aspect.width() <= 0 || aspect.height() <= 0)
        return area;
    const float r = float(aspect.width() / aspect.height());
    QSizeF result = area;
    // Mode 1 keeps the width and mode 2 the height, so the result may exceed the area. Any other
    // mode shrinks one side to fit inside: a 1:1 aspect in 200 by 100 gives 100 by 100, where mode
    // 1 would give 200 by 200.
    if (mode == 1) {
        result.setHeight(area.width() / r);
    } else if (mode == 2) {
        result.setWidth(r * area.height());
    } else {
        const double areaRatio = area.width() / area.height();
        if (r < areaRatio)
            result.setWidth(r * area.height());
        else if (r > areaRatio)
            result.setHeight(area.width() / r);
    }
    return result;
}

QSize FitToAspectRatio(const QSize &area, const QSize &aspect, int mode)
{
    return FitToAspectRatioF(QSizeF(area), QSizeF(aspect), mode).toSize();
}

// ---- text -----------------------------------------------------------------

QString Translate(const QString &context, const QString &text)
{
    if (context.isEmpty() || text.isEmpty())
        return QString();
    // Source texts and translation keys are UTF-8 in Qt 6.
    const QByteArray c = context.toUtf8();
    const QByteArray t = text.toUtf8();
    return QCoreApplication::translate(c.constData(), t.constData());
}

QString TranslateParts(const QString &context, const QString &text, const QString &separator, const QString &joiner)
{
    if (context.isEmpty() || text.isEmpty() || separator.isEmpty())
        return QString();
    // Empty parts are kept and translate to empty strings, so the joiner appears as often as the
    // separator did.
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QStringList translated;
    translated.reserve(parts.size());
    for (const QString &part : parts)
        translated.append(Translate(context, part));
    return translated.join(joiner);
}

QString ElideMiddle(const QString &text, const QString &ellipsis, int n)
{
    if (n >= text.size())
        return text;
    if (n <= 1)
        return QString();
    // n counts the characters kept from the text, with the ellipsis on top. An odd n favours the
    // tail: "abcdef" with n = 3 keeps "a" and "ef".
    return text.left(n / 2) + ellipsis + text.right(n - n / 2);
}

QString CaptionText(const QString &text)
{
    QString out = text;
    // Qt captions treat a single ampersand as a shortcut marker; a doubled one is shown as a plain
    // ampersand.
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString ElideText(const QString &text, const QString &ellipsis, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    // Two average character widths are held back as padding. The loop then drops one character at
    // a time until the text fits; a short n yields an empty string, which ends the search.
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0)
        return QString();
    for (int n = int(text.size()); n >= 0; --n) {
        const QString candidate = ElideMiddle(text, ellipsis, n);
        if (metrics.horizontalAdvance(candidate) <= available)
            return candidate;
    }
    return QString();
}

QString FormatMemorySize(std::uint64_t bytes)
{
    float v = float(bytes) / 1048576.0f;
    QString unit = QStringLiteral("MB");
    // The switch comes at 1000 MB although the divisor is 1024, so 1000 MB is 0.977 GB, rounded to
    // 1. The 'g' format drops trailing zeros, giving "1 GB", while 1536 MB gives "1.5 GB".
    if (v >= 1000.0f) {
        v /= 1024.0f;
        unit = QStringLiteral("GB");
    }
    v = RoundToDecimals(v, 1);
    // The user's decimal separator; no thousands separator in a short size.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 %2").arg(locale.toString(double(v), 'g')).arg(unit);
}

// ---- events and timing ----------------------------------------------------

void SleepAndProcessEvents(unsigned milliseconds, bool processEvents)
{
    // This blocks the calling thread for the whole time. Handlers may run inside the call
    // afterwards, so callers must expect their own state to change when processEvents is set.
    QThread::msleep(milliseconds);
    if (processEvents && QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// ---- image generators -----------------------------------------------------

bool ConvertToGreyscale(QImage &image)
{
    // Pixels are read as 32-bit words; any other depth would overrun rows.
    if (image.isNull() || image.depth() != 32)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            // The weights add up to 32, so the shift by 5 divides by their sum and white stays
            // 255; pure green gives 4080 >> 5 = 127.
            const int g = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
            row[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return true;
}

bool FillCheckerboard(QImage &image, int squares, const QColor &background, const QColor &squareColor)
{
    if (image.isNull() || squares <= 0 || !background.isValid() || !squareColor.isValid())
        return false;
    QPainter painter(&image);
    if (!painter.isActive())
        return false;
    // Source mode overwrites the pixels, so translucent colours replace the old content and do not
    // blend with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, image.width(), image.height()), background);

    // The longer side sets the cell edge, with a minimum of 16 pixels: 960 by 480 with 24 squares
    // gives 40, while a longer side of 240 would give 10 and is raised to 16. Cells that then
    // start outside the image are skipped below.
    float e = float(std::max(image.width(), image.height())) / float(squares);
    if (!(e > 16.0f))
        e = 16.0f;
    for (int i = 0; i < squares; ++i) {
        // Even rows start at column 1 and odd rows at column 0, which staggers the squares.
        for (int j = 1 - (i % 2); j < squares; j += 2) {
            if (float(j) * e < float(image.width()) && float(i) * e < float(image.height())) {
                // The last column and row are one pixel larger, to cover a gap left at the border
                // by rounding.
                const float w = e + (j == squares - 1 ? 1.0f : 0.0f);
                const float h = e + (i == squares - 1 ? 1.0f : 0.0f);
                painter.fillRect(QRectF(j * e, i * e, w, h), squareColor);
            }
        }
    }
    painter.end();
    return true;
}

bool PaintColorWheel(QImage &image, float margin, float innerRadius, std::pair<float, float> saturation, float value,
                     bool clear, bool opaque)
{
    const float inner = std::max(innerRadius, 0.0f);
    const float rimSat = Clamp01(saturation.first);
    const float innerSat = Clamp01(saturation.second);
    // The ring is written as 32-bit words.
    if (image.isNull() || image.depth() != 32)
        return false;
    // The outer radius is half the shorter side less the margin. An inner radius beyond it is
    // refused before anything is painted; one equal to it leaves a ring of zero width.
    const float R = float(Round(float(std::min(image.width(), image.height())) * 0.5f)) - std::max(margin, 0.0f);
    if (!(R > 0.0f && inner <= R))
        return false;
    const int cx = Round(float(image.width()) * 0.5f);
    const int cy = Round(float(image.height()) * 0.5f);
    // Without clear, pixels outside the ring keep their content, and `opaque` has no effect.
    if (clear)
        image.fill(qRgba(0, 0, 0, opaque ? 255 : 0));

    const float v = Clamp01(value);
    const float ring = R - inner;
    const float satLo = std::min(rimSat, innerSat), satHi = std::max(rimSat, innerSat);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const float dx = float(x - cx), dy = float(y - cy);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < inner || d > R)
                continue;
            const float a = (x == cx && y == cy) ? 0.0f : std::atan2(float(y - cy), float(cx - x)) * kDegreesPerRadian;
            // Hue 0 lies at the top and grows clockwise. Straight up, atan2 gives -90, wrapped to
            // 270, and 360 - 270 - 90 is 0; to the right it gives 180, which leads to 90.
            const float hue = WrapDegrees(360.0f - WrapDegrees(a) - 90.0f);
            // The weight is 0 at the inner edge and 1 at the rim: with radii 20 and 100, a
            // distance of 60 gives 0.5, halfway between the two saturations. A ring of zero width
            // takes the rim's saturation.
            const float w = ring > 0.0f ? Clamp01((d - inner) / ring) : 1.0f;
            const float s = std::clamp(innerSat + (rimSat - innerSat) * w, satLo, satHi);
            row[x] = QColor::fromHsvF(Clamp01(hue / 360.0f), s, v, 1.0f).rgba();
        }
    }
    return true;
}

void ConvertARGB32ToRGB48(const QSize &size, unsigned short *rgb48, const uchar *argb32)
{
    if (!rgb48 || !argb32 || size.height() <= 0 || size.width() <= 0)
        return;
    const std::size_t count = std::size_t(size.width()) * std::size_t(size.height());
    for (std::size_t i = 0; i < count; ++i) {
        const uchar *p = argb32 + 4 * i;
        // In little-endian memory an ARGB32 word lies as B, G, R, A, so red is byte 2; alpha is
        // dropped. The factor 257 maps 255 exactly to 65535. Rows are read as one run, and rgb48
        // must have room for three values per pixel.
        rgb48[3 * i + 0] = static_cast<unsigned short>(p[2] * 257);
        rgb48[3 * i + 1] = static_cast<unsigned short>(p[1] * 257);
        rgb48[3 * i + 2] = static_cast<unsigned short>(p[0] * 257);
    }
}

} // namespace Helper

namespace GUI {
bool IsLeftButton(Qt::MouseButton button) { return button == Qt::LeftButton; }
bool IsRightButton(Qt::MouseButton button) { return button == Qt::RightButton; }
// Takes the mask of held buttons, because in a mouse-move event Qt reports no single triggering
// button.
bool IsLeftButtonHeld(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::LeftButton); }
} // namespace GUI
