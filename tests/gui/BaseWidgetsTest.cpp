// Leaf widgets of the kit: screen rule, style seam, opacity label, check box,
// separator line and the label bases.
#include "gui/GUIOpacityWidgets.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_preferences.h"
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString testResolver(const QString &templ)
{
    QString s = templ;
    // The longer token has to go first. Replacing STYLE_BACKGROUND before it would turn
    // "STYLE_BACKGROUND+2" into "0000ff+2", and this line would then find nothing.
    s.replace(QLatin1String("STYLE_BACKGROUND+2"), QLatin1String("00ff00"));
    s.replace(QLatin1String("STYLE_BACKGROUND"), QLatin1String("0000ff"));
    s.replace(QLatin1String("STYLE_BORDERCOLOR"), QLatin1String("ff0000"));
    s.replace(QLatin1String("STYLE_BOXCOLOR"), QLatin1String("123456"));
    return s;
}

// Largest alpha of all pixels in the given column range of an image painted on
// a transparent background.
int maxAlpha(const QImage &image, int x0, int x1)
{
    // x1 is exclusive, so the ranges 0..150 and 150..300 share no column. An empty range yields 0,
    // the same as fully transparent pixels.
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x1; ++x)
            best = std::max(best, qAlpha(image.pixel(x, y)));
    return best;
}

} // namespace

class BaseWidgets : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_SetScreenSize(1920, 1080); }
    // Resolver and screen size live outside the fixture and outlast a test, so both go back to
    // their defaults here; a resolver left behind would break the tests that expect unresolved
    // tokens.
    void TearDown() override
    {
        GUI::SetStyleResolver(nullptr);
        MP_UI_SetScreenSize(1920, 1080);
    }
};

TEST_F(BaseWidgets, ScaleForScreenFollowsTheScreenWidthSteps)
{
    struct Case { int width; int pixels; float weight; int expected; };
    // The pairs 2559/2560 and 3839/3840 pin both steps from either side. Below 2560 the size stays
    // as given whatever the weight: 40 at weight 1.5 is still 40.
    const Case cases[] = {
        {2559, 24, 1.25f, 24}, {2560, 24, 1.25f, 27}, {3839, 24, 1.25f, 27}, {3840, 24, 1.25f, 32},
        {1920, 40, 1.5f, 40},  {2560, 40, 1.0f, 43},  {3840, 40, 1.5f, 55},  {3840, 22, 1.0f, 28},
    };
    for (const Case &c : cases) {
        MP_UI_SetScreenSize(c.width, 1000);
        EXPECT_EQ(GUI::ScaleForScreen(c.pixels, c.weight), c.expected) << c.width << " " << c.pixels;
        EXPECT_EQ(GUI::UnscaledPixels(c.pixels), c.pixels);
    }
}

TEST_F(BaseWidgets, StyleSeamIsIdentityUntilAResolverIsSet)
{
    const QString templ = QStringLiteral("color:#STYLE_BORDERCOLOR;");
    EXPECT_EQ(GUI::ResolveStyle(templ), templ);
    // White serves as a marker: a failed lookup must return false and leave the caller's colour
    // untouched.
    QColor color(Qt::white);
    EXPECT_FALSE(GUI::ResolveTokenColor(QStringLiteral("STYLE_BORDERCOLOR"), &color));
    EXPECT_EQ(color, QColor(Qt::white));

    GUI::SetStyleResolver(&testResolver);
    EXPECT_EQ(GUI::ResolveStyle(templ), QStringLiteral("color:#ff0000;"));
    ASSERT_TRUE(GUI::ResolveTokenColor(QStringLiteral("STYLE_BORDERCOLOR"), &color));
    EXPECT_EQ(color, QColor(255, 0, 0));
    // Green comes only from the "STYLE_BACKGROUND+2" replacement and blue only from the plain
    // token, so these two lines also catch a mix-up of the two.
    EXPECT_EQ(GUI::StyleTokenColor(), QColor(0, 255, 0));
    EXPECT_EQ(GUI::StyleBackgroundColor(), QColor(0, 0, 255));
}

TEST_F(BaseWidgets, OpacityLabelPaintsAtItsOpacityAndIgnoresAlignment)
{
    GUI::COpacityLabel label(QStringLiteral("WWWW"));
    label.setAlignment(Qt::AlignRight);
    label.setStyleSheet(QStringLiteral("color: black;"));
    label.resize(300, 30);

    // Only DrawChildren is passed, which leaves out the window background. The alpha in the image
    // therefore comes from the text alone.
    auto render = [&label]() {
        QImage image(label.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage full = render();
    EXPECT_GE(maxAlpha(full, 0, 150), 250);
    EXPECT_EQ(maxAlpha(full, 150, 300), 0) << "text drawn left despite the right alignment";

    label.SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(label.GetOpacity(), 0.5f);
    // Half of 255 is about 127, and the bounds leave room for rounding. Opacity applied twice
    // would give about 64 and fail.
    const int half = maxAlpha(render(), 0, 150);
    EXPECT_GE(half, 120);
    EXPECT_LE(half, 135);
}

TEST_F(BaseWidgets, OpacityLabelAppliesItsResolvedShowStyleSheetWhenShown)
{
    GUI::SetStyleResolver(&testResolver);
    GUI::COpacityLabel label(QStringLiteral("x"));
    label.SetShowStyleSheet(QStringLiteral("color:#STYLE_BORDERCOLOR;"));
    EXPECT_TRUE(label.styleSheet().isEmpty());
    label.show();
    EXPECT_EQ(label.styleSheet(), QStringLiteral("color:#ff0000;"));
}

TEST_F(BaseWidgets, CheckBoxReportsOnlyRealChanges)
{
    GUI::CCheckBox box(QStringLiteral("Option"), nullptr);
    box.resize(120, 24);
    box.show();
    QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);

    // The box starts unchecked. If the silent call did not record true as reported, the click back
    // to false would look like no change and send no signal.
    box.SetValue(true, true); // silent, but recorded as reported
    EXPECT_TRUE(box.GetValue());
    EXPECT_EQ(spy.count(), 0);

    // The point lies near the left edge at half the height of 24, where the indicator is drawn.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_FALSE(box.GetValue());
    EXPECT_EQ(spy.count(), 1);

    box.SetValue(false, false); // already unchecked
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(true, false);
    EXPECT_EQ(spy.count(), 2);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_FALSE(box.GetValue());
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(BaseWidgets, CheckBoxMarksAStateAwayFromTheReference)
{
    GUI::CCheckBox box(nullptr);
    box.resize(40, 24);
    box.show();
    box.SetBaseStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
    box.SetReferenceMarking(true);
    box.SetReferenceValue(true);
    box.SetTagColor(QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(box.styleSheet().isEmpty()) << "setters only store";

    // The box is already unchecked, so the value does not change here, yet the call still has to
    // rebuild the style sheet. False differs from the reference true, so the tag colour is added
    // for both indicator states.
    box.SetValue(false, true);
    EXPECT_EQ(box.styleSheet(), QStringLiteral("QCheckBox { spacing: 3px; }"
                                               "QCheckBox::indicator:checked { background: #123456; }"
                                               "QCheckBox::indicator:unchecked { background: #123456; }"));
    EXPECT_FALSE(box.IsAtReferenceValue());

    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_TRUE(box.GetValue());
    EXPECT_EQ(box.styleSheet(), QStringLiteral("QCheckBox { spacing: 3px; }"));
    EXPECT_TRUE(box.IsAtReferenceValue());

    // Value and reference are both still true at this point, so only the switched-off marking can
    // make the answer false.
    box.SetReferenceMarking(false);
    EXPECT_FALSE(box.IsAtReferenceValue()) << "never at the reference while the marking is off";
}

TEST_F(BaseWidgets, LineTakesTheResolvedStyleWhenShown)
{
    GUI::SetStyleResolver(&testResolver);
    GUI::CLine line;
    // The style sheet checked below selects by "#CLine", so it takes effect only while the object
    // name matches.
    EXPECT_EQ(line.objectName(), QStringLiteral("CLine"));
    EXPECT_EQ(line.frameShape(), QFrame::HLine);
    EXPECT_EQ(line.frameShadow(), QFrame::Plain);
    line.show();
    EXPECT_EQ(line.styleSheet(), QStringLiteral("#CLine { background-color:#123456; color:#ff0000; }"));
}

TEST_F(BaseWidgets, BaseLabelRectangles)
{
    GUI::CBaseLabel label;
    // A negative width is clamped to zero.
    label.SetBorderWidth(-2.0f);
    EXPECT_EQ(label.GetBorderWidth(), 0.0f);
    label.SetBorderWidth(3.0f);

    // Two borders of 3 use up the whole width of 6, and the result is an empty rectangle at the
    // origin, not one at (3, 3). One pixel more leaves 7 - 6 = 1 by 20 - 6 = 14.
    label.resize(6, 20);
    EXPECT_EQ(label.GetInnerRect(), QRectF(0, 0, 0, 0));
    label.resize(7, 20);
    EXPECT_EQ(label.GetInnerRect(), QRectF(3, 3, 1, 14));

    label.resize(200, 100);
    EXPECT_EQ(label.GetRelativePos(QPoint(50, 25)), QPointF(0.25, 0.25));
    // Positions outside the label are clamped to 0..1: 500 / 200 = 2.5 becomes 1, and -5 becomes
    // 0.
    EXPECT_EQ(label.GetRelativePosF(QPointF(500, -5)), QPointF(1.0, 0.0));

    EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 0, 0));
    QPixmap pixmap(30, 10);
    pixmap.fill(Qt::gray);
    label.setPixmap(pixmap);
    // The pixmap keeps its own size at the origin; it is neither scaled nor centred in the 200 x
    // 100 label.
    EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 30, 10));

    EXPECT_EQ(label.GetBackgroundColor(), QColor(Qt::black)) << "unresolved token keeps black";
}

TEST_F(BaseWidgets, BaseLabelBorderNeedsAResolvableColour)
{
    GUI::CBaseLabel label;
    label.resize(20, 10);
    QImage image(20, 10, QImage::Format_ARGB32);
    // Refilling with white on every call keeps pixels of an earlier drawing out of the next
    // result.
    auto drawn = [&]() {
        image.fill(Qt::white);
        QPainter painter(&image);
        label.DrawBorder(&painter);
        return image;
    };
    EXPECT_EQ(drawn().pixel(0, 0), QColor(Qt::white).rgb()) << "nothing drawn without a style";

    GUI::SetStyleResolver(&testResolver);
    const QImage border = drawn();
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(border.pixel(0, 0), red);
    EXPECT_EQ(border.pixel(19, 9), red);
    EXPECT_EQ(border.pixel(10, 0), red);
    EXPECT_EQ(border.pixel(0, 5), red);
    // The centre must stay white, which shows that an outline is drawn and not a filled rectangle.
    EXPECT_EQ(border.pixel(10, 5), qRgb(255, 255, 255));
    EXPECT_EQ(label.GetBackgroundColor(), QColor(0, 0, 255));
}

TEST_F(BaseWidgets, IntegerBaseLabelRectangles)
{
    GUI::iCBaseLabel label;
    label.SetBorderWidth(3);
    label.resize(6, 20);
    EXPECT_TRUE(label.GetInnerRect().isNull());
    label.resize(7, 20);
    EXPECT_EQ(label.GetInnerRect(), QRect(3, 3, 1, 14));

    label.resize(100, 50);
    // 150 / 100 is clamped to 1 while 25 / 50 stays 0.5, so each axis is limited on its own.
    EXPECT_EQ(label.GetRelativePos(QPoint(150, 25)), QPointF(1.0, 0.5));
    EXPECT_EQ(label.GetRelativePos(QPoint(-3, 60)), QPointF(0.0, 1.0));
    EXPECT_TRUE(label.GetPixmapRect().isNull());
    QPixmap pixmap(30, 10);
    pixmap.fill(Qt::gray);
    label.setPixmap(pixmap);
    EXPECT_EQ(label.GetPixmapRect(), QRect(0, 0, 30, 10));
}
