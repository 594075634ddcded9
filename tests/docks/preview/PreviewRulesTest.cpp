// The preview's arithmetic as tables: zoom steps, fit, busy-overlay texts and
// remaining time, the navigator decision and the status-row texts.
#include "docks/preview/PreviewRules.h"

#include <gtest/gtest.h>

using namespace PreviewRules;

// A step goes to the next multiple strictly above or below the zoom, so a value already on a
// multiple moves on: 110 gives 125 and 100, while 100 gives 125 and 75.
TEST(PreviewRules, ZoomButtonsStepToMultiplesOf25)
{
    struct Case
    {
        int z, in, out;
    } cases[] = {{99, 100, 75}, {100, 125, 75}, {110, 125, 100}, {5, 25, 0}, {25, 50, 0}, {26, 50, 25}, {1000, 1025, 975}};
    for (const Case &c : cases) {
        EXPECT_EQ(ZoomIn(c.z), c.in) << c.z;
        EXPECT_EQ(ZoomOut(c.z), c.out) << c.z; // the slider clamps 0 up to its minimum 5
    }
}

// Only the sign of the delta counts: 120 and 240 both take 100 to 110. Results are truncated, so a
// step in and a step out do not cancel: 100 goes to 110, and 110 x 0.9090909 = 99.99... goes to
// 99. A delta of 0 keeps the zoom.
TEST(PreviewRules, WheelIsOneStepWhateverTheDelta)
{
    struct Case
    {
        int z, delta, expected;
    } cases[] = {
        {100, 120, 110}, {100, -120, 90}, {100, 240, 110}, {100, -480, 90}, {100, 1, 110},
        {5, 120, 6},     // 5 x 1.101 truncates to 5: one point up
        {5, -120, 4},    // the slider keeps its minimum 5
        {11, -120, 9},   // 11 x 0.9090909 = 9.99...
        {110, -120, 99}, {100, 0, 100}, {1000, 120, 1101},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WheelZoom(c.z, c.delta), c.expected) << c.z << " " << c.delta;
}

// The fit is 99 percent of the ratio between view and picture on the limiting side, truncated. For
// 400 x 300 and a picture of 100 x 100 the height limits, and 99 x 3 = 297, so small pictures are
// enlarged. A view or picture without a positive size returns the current zoom.
TEST(PreviewRules, FitTakesTheLimitingSide)
{
    struct Case
    {
        int vw, vh, w, h, current, expected;
    } cases[] = {
        {1000, 600, 4000, 3000, 100, 19}, // 1000/600 >= 4/3: height limits, int(99 x 0.2)
        {600, 1000, 4000, 3000, 100, 14}, // width limits: int(99 x 0.15)
        {800, 600, 800, 600, 50, 99},
        {400, 300, 100, 100, 100, 297},
        {1000, 600, -1, -1, 42, 42}, // no picture yet
        {0, 600, 400, 300, 42, 42},  // no view
        {1000, 0, 400, 300, 42, 42},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitZoom(c.vw, c.vh, c.w, c.h, c.current), c.expected) << c.vw << "x" << c.vh;
}

TEST(PreviewRules, ZoomedSidesAndScrollPositions)
{
    // Sides are truncated, not rounded: 333 x 1.25 = 416.25 gives 416, and 3 x 0.33 = 0.99 gives
    // 0, so a tiny picture can end with a side of 0.
    EXPECT_EQ(ZoomedSide(4000, 19), 760);
    EXPECT_EQ(ZoomedSide(333, 125), 416);
    EXPECT_EQ(ZoomedSide(3, 33), 0);
    EXPECT_FLOAT_EQ(RelativeScroll(50, 200), 0.25f);
    // With nothing to scroll, the range is 0 and the answer is the middle, in place of a division
    // 0 / 0.
    EXPECT_FLOAT_EQ(RelativeScroll(0, 0), 0.5f);
    EXPECT_EQ(ScrollValueAt(401, 0.5f), 200);
}

// The time left follows from the share done: 0.25 after 20 s leaves 60 s. The expected values fit
// that time x 1.1 plus one second, truncated: 60 gives 67, 10 gives 12, 9 gives 10 and 0 gives 1.
// Without progress or elapsed time there is no estimate and the result is 0.
TEST(PreviewRules, RemainingSecondsExtrapolateWithMargin)
{
    struct Case
    {
        float p, ms;
        int seconds;
    } cases[] = {{0.25f, 20000.f, 67}, {1.0f, 5000.f, 1}, {0.5f, 10000.f, 12}, {0.1f, 1000.f, 10}, {0.f, 1000.f, 0},
                 {0.5f, 0.f, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(BusyRemainingSeconds(c.p, c.ms), c.seconds) << c.p << " " << c.ms;
}

// Minutes appear from 60 seconds on and are never turned into hours, so 3600 reads as 60 minutes.
// Minutes have a singular form, seconds do not.
TEST(PreviewRules, RemainingTimeTexts)
{
    struct Case
    {
        int seconds;
        const char *text;
    } cases[] = {{67, "1 Minute 7 Sekunden"}, {60, "1 Minute 0 Sekunden"}, {59, "59 Sekunden"},
                 {125, "2 Minuten 5 Sekunden"}, {1, "1 Sekunden"},         {3600, "60 Minuten 0 Sekunden"}};
    for (const Case &c : cases)
        EXPECT_EQ(RemainingTimeText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

// The arguments are the kind of work, the share done and the elapsed milliseconds. The percentage
// is padded to three places, so the title keeps its length from 0% to 100%.
TEST(PreviewRules, BusyOverlayLines)
{
    const SBusyOverlayTexts thumbs = BusyOverlayTexts(1, 0.35f, 0.0f);
    EXPECT_EQ(thumbs.strTitle, QStringLiteral("Vorschaubilder werden erzeugt ...  35%"));
    EXPECT_EQ(thumbs.strHint, QStringLiteral(". . . Bitte einen Moment Geduld . . ."));
    EXPECT_TRUE(thumbs.strTimeLeft.isEmpty()); // no elapsed time yet

    const SBusyOverlayTexts gallery = BusyOverlayTexts(2, 0.25f, 20000.0f);
    EXPECT_EQ(gallery.strTitle, QStringLiteral("Galerie wird erstellt ...  25%"));
    EXPECT_EQ(gallery.strHint, QStringLiteral(". . ESC zum abbrechen . ."));
    // Same input as the first row of the seconds table: 67 seconds, written as a minute and seven
    // seconds.
    EXPECT_EQ(gallery.strTimeLeft, QStringLiteral("verbleibende Berechnungszeit: 1 Minute 7 Sekunden"));

    const SBusyOverlayTexts done = BusyOverlayTexts(1, 1.0f, 3000.0f);
    EXPECT_EQ(done.strTitle, QStringLiteral("Vorschaubilder werden erzeugt ... 100%"));
    // A finished job still shows 1 second, because of the added margin.
    EXPECT_EQ(done.strTimeLeft, QStringLiteral("verbleibende Berechnungszeit: 1 Sekunden"));

    const SBusyOverlayTexts start = BusyOverlayTexts(1, 0.0f, 500.0f);
    EXPECT_EQ(start.strTitle, QStringLiteral("Vorschaubilder werden erzeugt ...   0%"));
    EXPECT_EQ(start.strHint, QStringLiteral("Bitte einen Moment Geduld"));
    // Time has passed here, but a share of 0 allows no estimate, so the line stays empty.
    EXPECT_TRUE(start.strTimeLeft.isEmpty());

    // A kind without a title of its own still gets a hint line.
    const SBusyOverlayTexts other = BusyOverlayTexts(3, 0.5f, 0.0f);
    EXPECT_TRUE(other.strTitle.isEmpty());
    EXPECT_EQ(other.strHint, QStringLiteral(". . . . .  . . . . ."));
}

// A press and a picture larger than the view are both required. Given these, one of three things
// is enough: the left button, the navigator being visible already, or enough movement.
TEST(PreviewRules, NavigatorDecision)
{
    struct Case
    {
        bool pressed, larger, before, left;
        // Squared distance from the press, so the limit of 5 pixels is 25 and 24 is still too
        // near.
        int dist2;
        bool shown;
    } cases[] = {
        {true, true, false, true, 0, true},    // left press on a large picture: at once
        {true, true, false, false, 24, false}, // other buttons: not before 5 pixels
        {true, true, false, false, 25, true},
        {true, true, true, false, 0, true},    // stays once shown during the press
        {true, false, true, true, 100, false}, // picture fits the view
        {false, true, true, true, 100, false}, // released
    };
    for (const Case &c : cases)
        EXPECT_EQ(NavigatorVisible(c.pressed, c.larger, c.before, c.left, c.dist2), c.shown)
            << c.pressed << c.larger << c.before << c.left << " " << c.dist2;
}

TEST(PreviewRules, PositionsInPixmapAndFile)
{
    EXPECT_EQ(PixmapPosition(QPoint(50, 30), 400, 100), QPoint(200, 120));
    EXPECT_EQ(PixmapPosition(QPoint(99, 99), 100, 200), QPoint(49, 49));
    EXPECT_EQ(PixmapPosition(QPoint(10, 10), 100, 0), QPoint(0, 0));

    // Preview 1000 x 750 of a 4000 x 3000 series loaded at half size.
    EXPECT_EQ(FilePosition(QPoint(0, 0), 1000, 750, 4000, 3000, 2), QPoint(4, 4));
    // The centre of the preview pixel is what gets mapped: 999.5 / 1000 x 4000 = 3998 and 749.5 /
    // 750 x 3000 = 2998. The last argument multiplies the result, so pixel 0 at factor 2 gives 0.5
    // / 1000 x 4000 x 2 = 4.
    EXPECT_EQ(FilePosition(QPoint(999, 749), 1000, 750, 4000, 3000, 1), QPoint(3998, 2998));
    EXPECT_FLOAT_EQ(RelativePixelCentre(1, 4), 0.375f);
}

TEST(PreviewRules, StatusTexts)
{
    EXPECT_EQ(StatusPathText(QStringLiteral("/img/a.tif"), 4000, 3000),
              QString::fromUtf8("/img/a.tif - 4000x3000 Pixel (12.00 Abkürzung Megapixel)"));
    // A negative ISO value means none and drops its part, while 0 is printed. An empty camera name
    // drops the other part, so with neither the whole text is empty.
    EXPECT_EQ(StatusExifText(200, QStringLiteral("Cam X")), QStringLiteral(" - ISO 200 - Cam X"));
    EXPECT_EQ(StatusExifText(-1, QStringLiteral("Cam X")), QStringLiteral(" - Cam X"));
    EXPECT_EQ(StatusExifText(0, QString()), QStringLiteral(" - ISO 0"));
    EXPECT_TRUE(StatusExifText(-1, QString()).isEmpty());
}
