#pragma once
// Stateless helpers shared by the image views, tool windows and the widget
// kit: shadowed painters, rounding and range arithmetic, geometry checks,
// colour interpolation, text eliding and formatting, and a few image
// generators. Painters draw with the painter's current pen and brush unless
// a pen is named.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <cstdint>
#include <utility>

class QFont;
class QImage;
class QLine;
class QPainter;
class QPixmap;

namespace Helper {

// Colour of the one-pixel shadow every shadowed painter draws first.
inline constexpr unsigned int kShadowColor = 0x2E2E2E;
// Degrees per radian as the float the painters and angle helpers use.
inline constexpr float kDegreesPerRadian = 57.2957763671875f;
// Tolerance of FuzzyEqual: ten float epsilons.
inline constexpr float kFuzzyTolerance = 1.1920929e-6f;

// ---- painters -------------------------------------------------------------

// Outline drawn inside the rectangle: (left, top) to (right - 1, bottom - 1).
void DrawRectOutline(QPainter &painter, const QRect &rect, const QColor &color);
// Bevel: right and bottom edges in `color2`, then top and left in `color`.
void DrawShadowedRect(QPainter &painter, const QRect &rect, const QColor &color, const QColor &color2);
void DrawPolygon(QPainter &painter, const QPoint *points, unsigned count);
// Arc in the square of side 2r + 1 around the centre; angles in degrees.
void DrawArc(QPainter &painter, const QPoint &centre, int radius, int startDegrees, int spanDegrees);
void DrawArcF(QPainter &painter, const QPointF &centre, float radius, float startDegrees, float spanDegrees);
void DrawCircle(QPainter &painter, const QPoint &centre, int radius);
void DrawCircleF(QPainter &painter, const QPointF &centre, float radius);
// An X of the given size centred on the rounded centre.
void DrawCross(QPainter &painter, const QPointF &centre, float size);
// A + of the given size centred on the rounded centre.
void DrawPlus(QPainter &painter, const QPointF &centre, float size);

// Shadowed forms: the figure is drawn once shifted by (+1, +1) in the shadow
// colour (with `shadowWidth` as pen width when it is above 0), then in the
// current pen. The painter's state is restored afterwards.
void DrawShadowedLine(QPainter &painter, const QLine &line, int shadowWidth);
void DrawShadowedArc(QPainter &painter, const QPoint &centre, int radius, int startDegrees, int spanDegrees, int shadowWidth);
void DrawShadowedArcInRect(QPainter &painter, const QRect &rect, int startDegrees, int spanDegrees, int shadowWidth);
void DrawShadowedCircle(QPainter &painter, const QPoint &centre, int radius, int shadowWidth);
void DrawShadowedCross(QPainter &painter, const QPointF &centre, float size, int shadowWidth);
void DrawShadowedPlus(QPainter &painter, const QPointF &centre, float size, int shadowWidth);

// ---- rounding and arithmetic ----------------------------------------------

// Half away from zero, computed in float; saturates at the int range.
int Round(float x);
// n > 8: x unchanged; n = 0: Round(x); else Round(10^n * x) / 10^n.
float RoundToDecimals(float x, unsigned n);
// ln(x) / ln(base) for base > 1 and x >= 1, else 0.
float LogBase(float base, float x);
bool FuzzyEqual(float a, float b);
bool IsInRange(int value, int min, int max);
bool IsValidIndex(int index, int count);
// Wraps value periodically into [min, max]; bounds may come in either order
// (then only the clamp applies).
int WrapToRange(int value, int min, int max);
// Wraps into 0..360 (360 itself gives 0, 720 gives 360).
float WrapDegrees(float degrees);
// Phase 0..1 of time t in a cycle of `period`, shifted by `phase` when > 0.
float CyclePhase(float t, float period, float phase);

// ---- interpolation and colours --------------------------------------------

int InterpolateInt(int from, int to, float t);
unsigned short InterpolateUShort(unsigned short from, unsigned short to, float t);
// There and back: t = 0.5 gives `to`, t = 1 gives `from` again.
int InterpolateIntPingPong(int from, int to, float t);
QColor InterpolateColor(const QColor &from, const QColor &to, float t);
QColor InterpolateColorPingPong(const QColor &from, const QColor &to, float t);
// Sum of the absolute red, green and blue differences.
int ColorDistance(const QColor &a, const QColor &b);
// RGB colours scaled so that the brightest channel becomes 1.0.
QColor FullBrightnessColor(const QColor &color);

// ---- points, sizes and rectangles ------------------------------------------

bool IsValidPixmap(const QPixmap *pixmap);
bool IsInsideSize(const QPoint &point, const QSize &size);
bool IsLargerThan(const QRect &rect, const QSize &size);
bool RectContainsSize(const QRect &rect, const QSize &size);
float SquaredDistance(const QPointF &a, const QPointF &b);
float Distance(const QPointF &a, const QPointF &b);
// Screen angle from `from` to `to` in degrees 0..360, counter-clockwise with
// the y axis pointing up (straight up on screen is 90).
float AngleDegrees(const QPointF &from, const QPointF &to);
QPoint ToPoint(const QPointF &point, bool round);
QPoint ClampPoint(const QPoint &value, const QPoint &a, const QPoint &b);
QPointF ClampPointF(const QPointF &value, const QPointF &a, const QPointF &b);
void ClampRect(QRect &rect, const QRect &bounds);
// mode 1: keep the width, mode 2: keep the height, otherwise fit inside.
QSizeF FitToAspectRatioF(const QSizeF &area, const QSizeF &aspect, int mode);
QSize FitToAspectRatio(const QSize &area, const QSize &aspect, int mode);

// ---- text -----------------------------------------------------------------

QString Translate(const QString &context, const QString &text);
// Translates each `separator`-delimited part of `text` and joins the parts
// with `joiner`.
QString TranslateParts(const QString &context, const QString &text, const QString &separator, const QString &joiner);
// At most n characters of text plus the ellipsis, which stands in the middle.
QString ElideMiddle(const QString &text, const QString &ellipsis, int n);
// The longest middle-elided text that fits `width` less two average
// character widths in the font.
QString ElideText(const QString &text, const QString &ellipsis, const QFont &font, int width);
// A file name (or other outside text) as a widget caption: every "&" doubled,
// so that Qt shows it instead of taking it for a keyboard mnemonic.
QString CaptionText(const QString &text);
// "1.5 MB", "2 GB": megabytes below 1000 MB, gigabytes from there.
QString FormatMemorySize(std::uint64_t bytes);

// ---- events and timing ----------------------------------------------------

// Sleeps the calling thread, then processes pending events once when asked.
void SleepAndProcessEvents(unsigned milliseconds, bool processEvents);

// ---- image generators -----------------------------------------------------

// In place, 32-bit images only: grey = (11 r + 16 g + 5 b) >> 5, alpha kept.
bool ConvertToGreyscale(QImage &image);
bool FillCheckerboard(QImage &image, int squares, const QColor &background, const QColor &squareColor);
// HSV colour ring between `innerRadius` and the outer radius (half the
// shorter side less the margin); red above the centre, hue growing
// clockwise. `saturation` = (at the rim, at the inner radius).
bool PaintColorWheel(QImage &image, float margin, float innerRadius, std::pair<float, float> saturation, float value,
                     bool clear, bool opaque);
// Packed ARGB32 words to interleaved 16-bit RGB (each byte x 257).
void ConvertARGB32ToRGB48(const QSize &size, unsigned short *rgb48, const uchar *argb32);

} // namespace Helper

namespace GUI {
bool IsLeftButton(Qt::MouseButton button);
bool IsRightButton(Qt::MouseButton button);
bool IsLeftButtonHeld(Qt::MouseButtons buttons);
} // namespace GUI
