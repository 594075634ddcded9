/*
 * Pins down the results of the helper functions for arithmetic, interpolation, geometry, text,
 * events, image generation and painting. Most tests run a table of inputs and expected results,
 * with the edge cases listed beside the ordinary ones, and print the input when a row fails. The
 * painter tests draw on a small white canvas and then probe single pixels, so they depend on exact
 * pixel positions. The translation test installs a translator in the application and removes it at
 * its end.
 */
#include "helper/HelperFunctions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>

#include <climits>
#include <cmath>
#include <limits>

using namespace Helper;

// ---- rounding and arithmetic ----------------------------------------------

TEST(HelperMaths, Round)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    const struct {
        float in;
        int out;
    } cases[] = {{2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {-2.49f, -2}, {0.0f, 0},
                 // out of the int range: saturates instead of undefined behaviour
                 {1e20f, INT_MAX}, {-1e20f, INT_MIN}};
    for (const auto &c : cases)
        EXPECT_EQ(Round(c.in), c.out) << c.in;
}

TEST(HelperMaths, RoundToDecimals)
{
    // 1.25 to one decimal goes over 12.5 and 13 to 1.3. Where float has no such decimals left, as
    // for 1.7e10 or nine places of 1.23456, the input must come back unchanged.
    const struct {
        float in;
        unsigned n;
        float out;
    } cases[] = {{1.25f, 1, 1.3f}, {-1.25f, 1, -1.3f}, {1.23456f, 9, 1.23456f}, {2.5f, 0, 3.0f},
                 {3.14159f, 2, 3.14f}, {1.7e10f, 1, 1.7e10f}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundToDecimals(c.in, c.n), c.out) << c.in << " n=" << c.n;
}

TEST(HelperMaths, WrapDegrees)
{
    // Negative angles return to the circle even from more than a turn below: -450 gives 270. Above
    // it one turn comes off, so 360 gives 0 but 720 gives 360, and callers can meet 360 itself.
    const struct {
        float in, out;
    } cases[] = {{-90, 270}, {360, 0}, {370, 10}, {720, 360}, {-360, 0}, {-450, 270}, {45.5f, 45.5f}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(WrapDegrees(c.in), c.out) << c.in;
}

TEST(HelperMaths, WrapToRange)
{
    // Both ends belong to the range, so 0..9 has a period of 10: 11 gives 1, -1 gives 9 and -25
    // gives 5. With min above max the value is clamped instead: 11 in 9..0 gives 9. INT_MAX in
    // -5..5 needs arithmetic wider than int, since its distance from -5 overflows.
    const struct {
        int value, min, max, out;
    } cases[] = {
        {11, 0, 9, 1},        {-1, 0, 9, 9},        {25, 0, 9, 5},        {-25, 0, 9, 5},     {5, 0, 9, 5},
        {3, 3, 3, 3},         {10, 3, 3, 3},        {5, 9, 0, 5},         {11, 9, 0, 9},      {-4, 9, 0, 0},
        {INT_MIN, 0, 9, 2},   {INT_MAX, 0, 9, 7},   {INT_MAX, -5, 5, 1},
        // a span too wide to wrap: only the clamp applies
        {7, INT_MIN, INT_MAX, 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WrapToRange(c.value, c.min, c.max), c.out) << c.value << " in " << c.min << ".." << c.max;
}

TEST(HelperMaths, SmallPredicates)
{
    EXPECT_FLOAT_EQ(LogBase(2, 8), 3.0f);
    // Base 1 has no logarithm and a value below 1 would give a negative one; both yield 0.
    EXPECT_EQ(LogBase(1, 8), 0.0f);
    EXPECT_EQ(LogBase(2, 0.5f), 0.0f);
    // The tolerance lies between the two steps tested, 1e-6 and 2e-6.
    EXPECT_TRUE(FuzzyEqual(1.0f, 1.0f + 1e-6f));
    EXPECT_FALSE(FuzzyEqual(1.0f, 1.0f + 2e-6f));
    // IsInRange includes both ends, whereas IsValidIndex excludes the count, so a count of 0 has
    // no valid index.
    EXPECT_TRUE(IsInRange(5, 5, 9));
    EXPECT_TRUE(IsInRange(9, 5, 9));
    EXPECT_FALSE(IsInRange(10, 5, 9));
    EXPECT_TRUE(IsValidIndex(0, 1));
    EXPECT_FALSE(IsValidIndex(1, 1));
    EXPECT_FALSE(IsValidIndex(-1, 5));
    EXPECT_FALSE(IsValidIndex(0, 0));
}

TEST(HelperMaths, CyclePhase)
{
    // Within a period the phase is added and the sum wraps: 1500 / 2000 + 0.75 = 1.5 gives 0.5.
    // Past its end the result stands at 1 without a phase and at 0 with a phase of 0.5. Time 0, a
    // negative time and a period of 0 give 0.
    const struct {
        float t, period, phase, out;
    } cases[] = {{3000, 2000, 0, 1.0f},  {3000, 2000, 0.5f, 0.0f}, {500, 2000, 0, 0.25f}, {500, 2000, 0.5f, 0.75f},
                 {1500, 2000, 0.75f, 0.5f}, {0, 2000, 0.5f, 0.0f}, {100, 0, 0, 0.0f}, {-5, 10, 0, 0.0f}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(CyclePhase(c.t, c.period, c.phase), c.out) << c.t << "/" << c.period << "+" << c.phase;
}

// ---- interpolation and colours --------------------------------------------

TEST(HelperInterpolation, Integers)
{
    // t is limited to 0..1 first. The ping-pong form reaches the target at 0.5 and is back at 1,
    // so 10 to 0 at 0.25 is halfway there, 5, while the plain form has 7.5 and rounds to 8.
    const struct {
        int from, to;
        float t;
        int out, pingPong;
    } cases[] = {{10, 0, 0.25f, 8, 5},  {0, 100, 0.5f, 50, 100}, {0, 100, 1.0f, 100, 0},
                 {0, 100, 0.75f, 75, 50}, {0, 100, 1.5f, 100, 0},  {0, 100, -1.0f, 0, 0},
                 {100, 0, 2.0f, 0, 100}};
    for (const auto &c : cases) {
        EXPECT_EQ(InterpolateInt(c.from, c.to, c.t), c.out) << c.from << "->" << c.to << " @" << c.t;
        EXPECT_EQ(InterpolateIntPingPong(c.from, c.to, c.t), c.pingPong) << c.from << "->" << c.to << " @" << c.t;
    }
    // The midpoint 32767.5 rounds up.
    EXPECT_EQ(InterpolateUShort(0, 65535, 0.5f), 32768);
    EXPECT_EQ(InterpolateUShort(65535, 0, 2.0f), 0);
}

TEST(HelperInterpolation, Colors)
{
    const QColor a(0, 100, 200, 255), b(100, 0, 200, 55);
    // Alpha is interpolated like the other channels: 255 + (55 - 255) * 0.25 = 205.
    EXPECT_EQ(InterpolateColor(a, b, 0.25f), QColor(25, 75, 200, 205));
    EXPECT_EQ(InterpolateColorPingPong(a, b, 0.5f), b);
    EXPECT_EQ(InterpolateColorPingPong(a, b, 1.0f), a);
    // Sum of the absolute differences of red, green and blue: 10 + 10 + 30 = 50. The opposite
    // alphas add nothing.
    EXPECT_EQ(ColorDistance(QColor(10, 20, 30, 0), QColor(20, 10, 0, 255)), 50);

    // All colour channels are scaled by the factor that takes the largest to 1, here 2, and alpha
    // is kept. The tolerance covers QColor's 16-bit channels.
    const QColor bright = FullBrightnessColor(QColor::fromRgbF(0.5f, 0.25f, 0.0f, 0.3f));
    EXPECT_FLOAT_EQ(bright.redF(), 1.0f);
    EXPECT_NEAR(bright.greenF(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(bright.blueF(), 0.0f);
    EXPECT_NEAR(bright.alphaF(), 0.3f, 1e-4);
    // Black has no channel to scale up and comes back as it is, as does the HSV colour below with
    // its value of 100.
    EXPECT_EQ(FullBrightnessColor(Qt::black), QColor(Qt::black));
    const QColor hsv = QColor::fromHsv(10, 100, 100);
    EXPECT_EQ(FullBrightnessColor(hsv), hsv);
}

// ---- points, sizes and rectangles ------------------------------------------

TEST(HelperGeometry, SizeChecks)
{
    EXPECT_TRUE(IsInsideSize(QPoint(0, 0), QSize(1, 1)));
    // Positions count from 0, so x = 1 is already outside a width of 1, and an empty size contains
    // no point.
    EXPECT_FALSE(IsInsideSize(QPoint(1, 0), QSize(1, 1)));
    EXPECT_FALSE(IsInsideSize(QPoint(0, -1), QSize(5, 5)));
    EXPECT_FALSE(IsInsideSize(QPoint(0, 0), QSize(0, 0)));

    // Both sides must be strictly larger here; for RectContainsSize equal sides are enough.
    EXPECT_TRUE(IsLargerThan(QRect(0, 0, 11, 11), QSize(10, 10)));
    EXPECT_FALSE(IsLargerThan(QRect(0, 0, 10, 11), QSize(10, 10)));
    EXPECT_TRUE(RectContainsSize(QRect(0, 0, 10, 10), QSize(10, 10)));
    EXPECT_FALSE(RectContainsSize(QRect(0, 0, 10, 9), QSize(10, 10)));
    EXPECT_FALSE(RectContainsSize(QRect(), QSize(0, 0)));

    EXPECT_FALSE(IsValidPixmap(nullptr));
    const QPixmap null;
    EXPECT_FALSE(IsValidPixmap(&null));
    const QPixmap pixmap(2, 2);
    EXPECT_TRUE(IsValidPixmap(&pixmap));
}

TEST(HelperGeometry, DistancesAndAngles)
{
    EXPECT_FLOAT_EQ(SquaredDistance(QPointF(1, 1), QPointF(4, 5)), 25.0f);
    EXPECT_FLOAT_EQ(Distance(QPointF(1, 1), QPointF(4, 5)), 5.0f);

    // Angles grow counterclockwise as seen on screen. Since y points down there, (0, -1) lies
    // above the origin and gives 90 degrees.
    const struct {
        QPointF to;
        float degrees;
    } cases[] = {{{1, 0}, 0}, {{0, -1}, 90}, {{-1, 0}, 180}, {{0, 1}, 270}, {{1, -1}, 45}, {{1e-13, 0}, 0}};
    for (const auto &c : cases)
        EXPECT_NEAR(AngleDegrees(QPointF(0, 0), c.to), c.degrees, 1e-4) << c.to.x() << "," << c.to.y();
}

TEST(HelperGeometry, PointsAndRects)
{
    // The flag selects rounding, with halves away from zero; without it the fraction is cut off
    // towards zero, so -1.9 gives -1.
    EXPECT_EQ(ToPoint(QPointF(1.5, -1.5), true), QPoint(2, -2));
    EXPECT_EQ(ToPoint(QPointF(1.9, -1.9), false), QPoint(1, -1));

    // The limits may be any two opposite corners: (10, 0) and (0, 10) allow 0..10 on both axes.
    EXPECT_EQ(ClampPoint(QPoint(-5, 50), QPoint(10, 0), QPoint(0, 10)), QPoint(0, 10));
    EXPECT_EQ(ClampPointF(QPointF(0.5, 2.0), QPointF(1, 1), QPointF(0, 0)), QPointF(0.5, 1.0));

    QRect rect(QPoint(-10, 5), QPoint(200, 300));
    // Changes the rectangle in place, moving each corner into the limits.
    ClampRect(rect, QRect(QPoint(0, 0), QPoint(99, 49)));
    EXPECT_EQ(rect, QRect(QPoint(0, 5), QPoint(99, 49)));
}

TEST(HelperGeometry, FitToAspectRatio)
{
    // For a square aspect in 1920 x 1080, modes 0 and 2 stay inside with 1080 x 1080, while mode 1
    // covers the area and exceeds it with 1920 x 1920. 1000 wide at 3:2 gives 666.67, rounded to
    // 667. A zero side in area or aspect returns the area unchanged.
    const struct {
        QSize area, aspect;
        int mode;
        QSize out;
    } cases[] = {
        {{1920, 1080}, {1, 1}, 0, {1080, 1080}}, {{1920, 1080}, {1, 1}, 1, {1920, 1920}},
        {{1920, 1080}, {1, 1}, 2, {1080, 1080}}, {{1080, 1920}, {1, 1}, 0, {1080, 1080}},
        {{1000, 1000}, {2, 2}, 0, {1000, 1000}}, {{1000, 1000}, {3, 2}, 0, {1000, 667}},
        {{1920, 1080}, {0, 1}, 0, {1920, 1080}}, {{0, 1080}, {1, 1}, 0, {0, 1080}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitToAspectRatio(c.area, c.aspect, c.mode), c.out)
            << c.area.width() << "x" << c.area.height() << " aspect " << c.aspect.width() << "x" << c.aspect.height()
            << " mode " << c.mode;
    const QSizeF fitted = FitToAspectRatioF(QSizeF(16, 9), QSizeF(4, 3), 0);
    EXPECT_NEAR(fitted.width(), 12.0, 1e-5);
    EXPECT_EQ(fitted.height(), 9.0);
}

// ---- text -----------------------------------------------------------------

namespace {
// Knows two words in the context "Ctx". A null QString tells Qt that there is no translation, upon
// which it falls back to the source text.
class FakeTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "Ctx")
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("Hallo"))
            return QStringLiteral("Hello");
        if (text == QStringLiteral("Größe"))
            return QStringLiteral("Size");
        return QString();
    }
    // QTranslator calls itself empty when no file was loaded, and installTranslator reports false
    // for an empty translator, which would stop the test at its ASSERT.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(HelperText, Translate)
{
    FakeTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(Translate("Ctx", "Hallo"), "Hello");
    EXPECT_EQ(Translate("Ctx", QStringLiteral("Größe")), "Size");
    EXPECT_EQ(Translate("Other", "Hallo"), "Hallo");
    EXPECT_EQ(Translate("Other", QStringLiteral("Öl")), QStringLiteral("Öl"));
    // An empty context gives an empty string, not the source text that an unknown context gives.
    EXPECT_EQ(Translate("", "Hallo"), "");
    EXPECT_EQ(Translate("Ctx", ""), "");

    // The parts are translated one by one and joined with the new separator. The empty part
    // between the two bars is kept, and "x", which has no translation, passes through.
    EXPECT_EQ(TranslateParts("Ctx", QStringLiteral("Hallo|Größe||x"), "|", " / "), "Hello / Size /  / x");
    EXPECT_EQ(TranslateParts("Ctx", "Hallo|Hallo", "|", ""), "HelloHello");
    EXPECT_EQ(TranslateParts("Ctx", "hallo", "|", "+"), "hallo"); // case sensitive
    // An empty separator leaves nothing to split by, and the result is empty.
    EXPECT_EQ(TranslateParts("Ctx", "Hallo", "", "+"), "");
    EXPECT_EQ(TranslateParts("", "Hallo", "|", "+"), "");
    QCoreApplication::removeTranslator(&translator);
}

TEST(HelperText, ElideMiddle)
{
    // n counts the characters kept, without the dots. An odd one goes to the end, so 5 keeps "ab"
    // and "def". With 1 or less nothing is left, and from the full length of 6 on the text returns
    // without dots.
    const struct {
        int n;
        const char *out;
    } cases[] = {{4, "ab...ef"}, {5, "ab...def"}, {1, ""}, {0, ""}, {6, "abcdef"}, {9, "abcdef"}, {2, "a...f"}};
    for (const auto &c : cases)
        EXPECT_EQ(ElideMiddle("abcdef", "...", c.n), c.out) << c.n;
}

TEST(HelperText, ElideText)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString text = "The quick brown fox jumps over the lazy dog";
    // ElideText keeps this much of the width free. Being measured from the font, the margin lets
    // the test hold for whichever default font is installed.
    const int margin = 2 * metrics.averageCharWidth();

    EXPECT_EQ(ElideText(text, "...", font, metrics.horizontalAdvance(text) + margin), text);
    // The margin uses up the whole width, so not even the dots remain.
    EXPECT_EQ(ElideText(text, "...", font, margin), "");

    const int width = metrics.horizontalAdvance(text) / 2 + margin;
    const QString elided = ElideText(text, "...", font, width);
    EXPECT_TRUE(elided.startsWith("The")) << elided.toStdString();
    EXPECT_TRUE(elided.endsWith("dog")) << elided.toStdString();
    EXPECT_TRUE(elided.contains("...")) << elided.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(elided), width - margin);
    // The longest fit: one more character would not fit.
    const QString longer = ElideMiddle(text, "...", int(elided.size()) - 3 + 1);
    // The length without the 3 dots is the number of characters kept; one more must be too wide,
    // otherwise the text was cut further than needed.
    EXPECT_GT(metrics.horizontalAdvance(longer), width - margin);
}

TEST(HelperText, FormatMemorySize)
{
    // The unit changes at 1000 MB, not 1024, though a MB is 1048576 bytes. So 1048576000 bytes are
    // 0.98 GB, shown as "1 GB" after rounding to one decimal. GB is the largest unit, and beyond
    // six significant digits the number takes the exponent form.
    const struct {
        std::uint64_t bytes;
        const char *out;
    } cases[] = {
        {1572864, "1.5 MB"},
        {1048576000, "1 GB"}, // exactly 1000 MB
        {0, "0 MB"},
        {1363149, "1.3 MB"},
        {1047527424, "999 MB"},
        {1ull << 40, "1024 GB"},
        {std::numeric_limits<std::uint64_t>::max(), "1.71799e+10 GB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatMemorySize(c.bytes), c.out) << c.bytes;
}

// ---- events ---------------------------------------------------------------

TEST(HelperEvents, SleepAndProcessEvents)
{
    int calls = 0;
    // A queued call waits in the event queue until events are processed. The sleep without
    // processing must leave it there, and the second sleep then delivers this same call.
    QMetaObject::invokeMethod(qApp, [&calls] { ++calls; }, Qt::QueuedConnection);
    SleepAndProcessEvents(1, false);
    EXPECT_EQ(calls, 0);
    SleepAndProcessEvents(1, true);
    EXPECT_EQ(calls, 1);
}

TEST(HelperEvents, MouseButtons)
{
    EXPECT_TRUE(GUI::IsLeftButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsLeftButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsRightButton(Qt::RightButton));
    EXPECT_FALSE(GUI::IsRightButton(Qt::MiddleButton));
    // The Held form tests a set of buttons, so the left one is found even with others down;
    // IsLeftButton is given a single button.
    EXPECT_TRUE(GUI::IsLeftButtonHeld(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(GUI::IsLeftButtonHeld(Qt::RightButton));
}

// ---- image generators -----------------------------------------------------

TEST(HelperImages, ConvertToGreyscale)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(100, 200, 50, 77));
    image.setPixel(1, 0, qRgba(255, 255, 255, 255));
    ASSERT_TRUE(ConvertToGreyscale(image));
    EXPECT_EQ(image.pixel(0, 0), qRgba(142, 142, 142, 77)); // (1100 + 3200 + 250) >> 5
    // The weights 11, 16 and 5 add up to 32, so the shift by 5 maps white exactly onto itself.
    // Alpha is left alone, as the 77 above shows.
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 255, 255, 255));

    QImage null;
    EXPECT_FALSE(ConvertToGreyscale(null));
    // An image of 8 bits per pixel is refused and must keep its contents.
    QImage eightBit(4, 4, QImage::Format_Grayscale8);
    eightBit.fill(200);
    EXPECT_FALSE(ConvertToGreyscale(eightBit));
    EXPECT_EQ(eightBit.pixelColor(3, 3).red(), 200);
}

TEST(HelperImages, FillCheckerboard)
{
    const QColor bg(0x585858), sq(0xA8A8A8);
    const struct {
        // The edge is the width divided by the number of squares, but at least 16: 100 / 24 = 4
        // becomes 16, 480 / 24 stays 20 and 30 / 1 stays 30.
        int w, h, squares, edge;
    } cases[] = {{100, 50, 24, 16}, {480, 240, 24, 20}, {30, 20, 1, 30}};
    for (const auto &c : cases) {
        QImage image(c.w, c.h, QImage::Format_ARGB32);
        // Red occurs in neither colour, so a pixel that was left out fails the comparison.
        image.fill(Qt::red);
        ASSERT_TRUE(FillCheckerboard(image, c.squares, bg, sq));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool odd = ((x / c.edge) + (y / c.edge)) % 2 == 1;
                ASSERT_EQ(image.pixel(x, y), (odd ? sq : bg).rgba()) << c.w << "x" << c.h << " at " << x << "," << y;
            }
    }

    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QImage null;
    // A null image, a count of 0 or an invalid colour is refused before painting, so the red
    // stays.
    EXPECT_FALSE(FillCheckerboard(null, 24, bg, sq));
    EXPECT_FALSE(FillCheckerboard(image, 0, bg, sq));
    EXPECT_FALSE(FillCheckerboard(image, 24, QColor(), sq));
    EXPECT_FALSE(FillCheckerboard(image, 24, bg, QColor()));
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::red).rgba());
}

TEST(HelperImages, PaintColorWheel)
{
    QImage image(101, 101, QImage::Format_ARGB32);
    ASSERT_TRUE(PaintColorWheel(image, 0, 0, {1.0f, 0.0f}, 1.0f, true, true));
    const int c = 51; // round(50.5)
    const struct {
        // Hue starts at the top and grows clockwise. Saturation rises linearly from the centre to
        // the radius of 51, so 40 pixels out it is 40 / 51.
        int x, y, hue;
    } hues[] = {{c, c - 40, 0}, {c + 40, c, 90}, {c, c + 40, 180}, {c - 40, c, 270}};
    for (const auto &h : hues) {
        const QColor color = QColor::fromRgba(image.pixel(h.x, h.y));
        // The modulo turns 359 into 0, since the top may come out just below a full turn.
        EXPECT_NEAR(color.hsvHue() % 359, h.hue, 1) << h.x << "," << h.y;
        EXPECT_EQ(color.value(), 255);
        EXPECT_NEAR(color.hsvSaturationF(), 40.0 / 51.0, 0.01);
    }
    EXPECT_EQ(image.pixel(c, c), qRgba(255, 255, 255, 255)); // centre: inner saturation 0
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 255));       // outside: cleared, opaque

    // Not cleared: outside the ring and inside the hole the old colour stays.
    QImage kept(101, 101, QImage::Format_ARGB32);
    kept.fill(qRgba(1, 2, 3, 4));
    // Margin 10 leaves a radius of 41, and the hole takes the inner 20. The probes lie in the hole
    // (10 out), beyond the rim (45 out) and on the inner edge (20 out), where the inner saturation
    // 0.5 applies. Brightness 0.5 gives 128.
    ASSERT_TRUE(PaintColorWheel(kept, 10, 20, {1.0f, 0.5f}, 0.5f, false, false));
    EXPECT_EQ(kept.pixel(0, 0), qRgba(1, 2, 3, 4));
    EXPECT_EQ(kept.pixel(c, c - 10), qRgba(1, 2, 3, 4));
    EXPECT_EQ(kept.pixel(c, c - 45), qRgba(1, 2, 3, 4)); // beyond R = 51 - 10
    const QColor ring = QColor::fromRgba(kept.pixel(c, c - 20));
    EXPECT_NEAR(ring.hsvSaturationF(), 0.5, 0.01);
    EXPECT_EQ(ring.value(), 128);

    QImage small(10, 10, QImage::Format_ARGB32);
    // A margin of 10 uses up the whole 10-pixel image, so no wheel is left to paint.
    EXPECT_FALSE(PaintColorWheel(small, 10, 0, {1.0f, 0.0f}, 1.0f, true, true));
    EXPECT_FALSE(PaintColorWheel(small, 0, 6, {1.0f, 0.0f}, 1.0f, true, true)); // hole larger than the wheel
    QImage null;
    EXPECT_FALSE(PaintColorWheel(null, 0, 0, {1.0f, 0.0f}, 1.0f, true, true));
    QImage grey(10, 10, QImage::Format_Grayscale8);
    EXPECT_FALSE(PaintColorWheel(grey, 0, 0, {1.0f, 0.0f}, 1.0f, true, true));
}

TEST(HelperImages, ConvertARGB32ToRGB48)
{
    // Every 8-bit channel is repeated in both bytes, 0x10 becoming 0x1010, in the order red,
    // green, blue. Alpha is dropped: the second pixel is fully transparent yet gives full white.
    const quint32 argb[2] = {0xFF102030u, 0x00FFFFFFu};
    unsigned short rgb[6] = {1, 1, 1, 1, 1, 1};
    ConvertARGB32ToRGB48(QSize(2, 1), rgb, reinterpret_cast<const uchar *>(argb));
    const unsigned short expected[6] = {0x1010, 0x2020, 0x3030, 0xFFFF, 0xFFFF, 0xFFFF};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rgb[i], expected[i]) << i;

    // A null source, an empty size and a null target must each return without writing.
    unsigned short untouched[3] = {7, 7, 7};
    ConvertARGB32ToRGB48(QSize(1, 1), untouched, nullptr);
    ConvertARGB32ToRGB48(QSize(1, 0), untouched, reinterpret_cast<const uchar *>(argb));
    ConvertARGB32ToRGB48(QSize(1, 1), nullptr, reinterpret_cast<const uchar *>(argb));
    EXPECT_EQ(untouched[0], 7);
}

// ---- painters -------------------------------------------------------------

namespace {
// A new QImage has undefined contents, so it is filled before pixels are compared.
QImage Canvas(int size = 16)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kShadow = qRgb(0x2E, 0x2E, 0x2E);
} // namespace

TEST(HelperPainters, RectOutlineStaysInside)
{
    QImage image = Canvas();
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    // Both corners are part of the rectangle, so the right edge lies on x = 7. QPainter::drawRect
    // with a one-pixel pen would reach x = 8, which the probe at (8, 4) rules out.
    DrawRectOutline(painter, QRect(QPoint(2, 2), QPoint(7, 7)), Qt::red);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue)); // state restored
    DrawRectOutline(painter, QRect(QPoint(9, 9), QPoint(8, 8)), Qt::red); // invalid: nothing
    painter.end();
    EXPECT_EQ(image.pixel(2, 2), kRed);
    EXPECT_EQ(image.pixel(7, 4), kRed);
    EXPECT_EQ(image.pixel(4, 7), kRed);
    EXPECT_EQ(image.pixel(8, 4), kWhite);
    EXPECT_EQ(image.pixel(4, 4), kWhite);
    EXPECT_EQ(image.pixel(8, 8), kWhite);
}

TEST(HelperPainters, ShadowedRectBevel)
{
    QImage image = Canvas();
    QPainter painter(&image);
    DrawShadowedRect(painter, QRect(QPoint(2, 2), QPoint(10, 10)), Qt::red, Qt::blue);
    painter.end();
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_EQ(image.pixel(6, 2), kRed);   // top
    EXPECT_EQ(image.pixel(2, 6), kRed);   // left
    EXPECT_EQ(image.pixel(10, 6), blue);  // right
    EXPECT_EQ(image.pixel(6, 10), blue);  // bottom
    EXPECT_EQ(image.pixel(10, 2), kRed);  // corner: the first colour is drawn last
    EXPECT_EQ(image.pixel(6, 6), kWhite);
}

TEST(HelperPainters, ShadowedLine)
{
    for (int shadowWidth : {0, 3}) {
        QImage image = Canvas();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, 1));
        // The shadow lies one pixel below the line and is drawn under it. A width of 3 is centred
        // on y = 6 and covers 5 to 7, with the red line on top at 5. Width 0 still gives one
        // pixel.
        DrawShadowedLine(painter, QLine(2, 5, 10, 5), shadowWidth);
        EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
        EXPECT_EQ(painter.pen().width(), 1);
        painter.end();
        EXPECT_EQ(image.pixel(6, 5), kRed) << shadowWidth;
        EXPECT_EQ(image.pixel(6, 6), kShadow) << shadowWidth;
        EXPECT_EQ(image.pixel(6, 7), shadowWidth == 3 ? kShadow : kWhite) << shadowWidth;
        EXPECT_EQ(image.pixel(6, 4), kWhite) << shadowWidth;
    }
}

TEST(HelperPainters, CrossPlusAndShadowedCircle)
{
    QImage image = Canvas();
    QPainter painter(&image);
    painter.setPen(Qt::red);
    // The centres are rounded to whole pixels, (5, 5) for the plus and (12, 5) for the cross. The
    // white probes at (4, 4) and (12, 4) tell the two shapes apart.
    DrawPlus(painter, QPointF(5.4, 5.4), 4);
    DrawCross(painter, QPointF(11.6, 4.6), 4);
    painter.end();
    for (QPoint p : {QPoint(4, 5), QPoint(6, 5), QPoint(5, 4), QPoint(5, 6), QPoint(5, 5)})
        EXPECT_EQ(image.pixel(p), kRed) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(4, 4), kWhite);
    for (QPoint p : {QPoint(11, 4), QPoint(11, 6), QPoint(13, 4), QPoint(13, 6), QPoint(12, 5)})
        EXPECT_EQ(image.pixel(p), kRed) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(12, 4), kWhite);

    QImage circle = Canvas();
    QPainter circlePainter(&circle);
    circlePainter.setPen(Qt::red);
    // Radius 4 around (7, 7) puts the top at y = 3 and the left edge at x = 3. A radius of 0 draws
    // nothing.
    DrawShadowedCircle(circlePainter, QPoint(7, 7), 4, 0);
    DrawShadowedCircle(circlePainter, QPoint(1, 1), 0, 0); // nothing
    DrawArc(circlePainter, QPoint(1, 1), 0, 0, 360);        // nothing
    circlePainter.end();
    EXPECT_EQ(circle.pixel(7, 3), kRed);     // top of the main circle
    EXPECT_EQ(circle.pixel(7, 2), kWhite);
    EXPECT_EQ(circle.pixel(3, 7), kRed);     // left
    EXPECT_EQ(circle.pixel(7, 7), kWhite);   // no brush
    EXPECT_EQ(circle.pixel(1, 1), kWhite);
    // The shadow is the same circle one pixel to the lower right, under the main one.
    QRect mainBox, shadowBox;
    // Collects the bounding box of each colour. The right and bottom edges are compared because
    // the shadow stands out from the main circle there.
    for (int y = 0; y < circle.height(); ++y)
        for (int x = 0; x < circle.width(); ++x) {
            if (circle.pixel(x, y) == kRed)
                mainBox |= QRect(x, y, 1, 1);
            else if (circle.pixel(x, y) == kShadow)
                shadowBox |= QRect(x, y, 1, 1);
        }
    EXPECT_EQ(shadowBox.right(), mainBox.right() + 1);
    EXPECT_EQ(shadowBox.bottom(), mainBox.bottom() + 1);
}

TEST(HelperPainters, PolygonFillsOnlyWithPoints)
{
    QImage image = Canvas();
    QPainter painter(&image);
    // Without a pen the fill alone colours the pixels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    const QPoint square[4] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    // The count decides, not the pointer: 0 points paint nothing although the array is valid.
    DrawPolygon(painter, square, 0);
    EXPECT_EQ(image.pixel(5, 5), kWhite);
    DrawPolygon(painter, square, 4);
    painter.end();
    EXPECT_EQ(image.pixel(5, 5), kRed);
    EXPECT_EQ(image.pixel(12, 12), kWhite);
}
