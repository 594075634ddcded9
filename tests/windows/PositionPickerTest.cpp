/*
 * Exercises HDRPositionPicker in its position, line, spline, colour and geometry modes, mostly by
 * calling its handlers directly and reading its members. The central state is the m_afPoints
 * table: setters, presets, dragging and curve files change it, while spin boxes, combo boxes and
 * the drawn picture must follow it. Picks from the preview also involve global state, namely
 * g_pPreviewLabel, g_iPickKind, CGlobalState and the override cursor, so those tests check that a
 * finished pick leaves it reset. The valueUpdated signal is counted to establish when a change is
 * announced.
 */
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "app/CGlobalState.h"
#include "gui/GUIComboBox.h"
#include "gui/GUISlider.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_preferences.h"
#include "windows/picker/HDRPositionPicker.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Mode numbers handed to the picker's constructor. The value 2 is left out because no test builds
// a picker with it, although the renderer call below still has a flag for it.
enum { ePosition = 0, eLine = 1, eSpline = 3, eColour = 4, eGeometry = 5 };

class PositionPicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        MP_UI_SetPickerPointSize(5);
    }
    // The QFile closes when the function returns, so the text is on disk before the caller reads
    // the path. A failed ASSERT_TRUE leaves just this helper; the calling test carries on.
    void writeCurve(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

// Counts the presses a widget receives.
class PressCounter : public QObject
{
public:
    int presses = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // Returning false lets the event continue to the widget, so counting does not change what
        // the press does.
        return false;
    }
};

} // namespace

TEST_F(PositionPicker, PointsOfPositionColourAndGeometryModes)
{
    HDRPositionPicker colour(eColour, QStringLiteral("Farbe"), nullptr, 0);
    colour.setPoint(0.5f, 0.5f, 0); // the wheel's centre is white
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(colour.m_pSpinBoxes[i]->value(), 255);
    EXPECT_FLOAT_EQ(colour.m_afPoints[1][0], 1.0f);
    EXPECT_FLOAT_EQ(colour.m_afPoints[2][0], 1.0f);
    // Truncation shows in both checks: 0.999 * 255 = 254.7 gives 254, and 0.5 * 255 = 127.5 gives
    // 127. The point table holds the truncated value as a fraction, not the 0.999 passed in.
    colour.setColor(0.999f, 0.5f, 0.0f); // components are whole 255ths, truncated
    EXPECT_FLOAT_EQ(colour.m_afPoints[1][0], 254.0f / 255.0f);
    EXPECT_EQ(colour.m_pSpinBoxes[1]->value(), 127);

    HDRPositionPicker position(ePosition, QStringLiteral("Position"), nullptr, 0);
    // A position spin box shows the relative coordinate scaled by its maximum, so 0.5 of 4000
    // reads 2000.
    position.m_pSpinBoxes[0]->setMaximum(4000);
    position.setPoint(0.5f, 0.25f, 0);
    EXPECT_EQ(position.m_pSpinBoxes[0]->value(), 2000);
    position.setPoint(1.0f, 0.25f, 0);
    EXPECT_EQ(position.m_pSpinBoxes[0]->value(), 4000);
    position.setPoint(0.3f, 0.3f, 128); // beyond the row: ignored
    EXPECT_FLOAT_EQ(position.m_afPoints[0][0], 1.0f);

    HDRPositionPicker geometry(eGeometry, QString(), nullptr, 0);
    EXPECT_EQ(geometry.m_pPictureLabel, nullptr);
    EXPECT_EQ(geometry.m_pCaptionLabel, nullptr);
    // Each set takes four consecutive points, so set 31 starts at row 31 * 4 = 124 and ends at row
    // 127, the last one. Set 32 would start at row 128, past the table, and must be refused by
    // both the setter and the getter.
    geometry.setGeometrySet(1, 2, 3, 4, 5, 6, 7, 8, 31);
    geometry.setGeometrySet(9, 9, 9, 9, 9, 9, 9, 9, 32); // no such set
    EXPECT_FLOAT_EQ(geometry.m_afPoints[124][0], 1.0f);
    EXPECT_FLOAT_EQ(geometry.m_afPoints[127][1], 8.0f);
    float x0 = -1, y3 = -1, x2 = -1;
    // Callers may pass null for coordinates they do not need; the getter fills just the remaining
    // ones.
    geometry.getGeometrySet(&x0, nullptr, nullptr, nullptr, &x2, nullptr, nullptr, &y3, 31);
    EXPECT_FLOAT_EQ(x0, 1.0f);
    EXPECT_FLOAT_EQ(x2, 5.0f);
    EXPECT_FLOAT_EQ(y3, 8.0f);
    geometry.getGeometrySet(&x0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 32);
    EXPECT_FLOAT_EQ(x0, 1.0f) << "an unknown set leaves the outputs";
    geometry.updateView(); // no picture: nothing happens
}

// A hidden picker draws nothing; on its first show it draws exactly what the
// renderer gives for its points then, and while shown every change redraws.
TEST_F(PositionPicker, DrawsItsPictureWhenShownWithTheCurrentPoints)
{
    // Renders the reference picture from the picker's present points, mode and colours, at the
    // size of its label. ARGB32 has four bytes per pixel and therefore no padding between rows, so
    // the renderer can treat the buffer as one array of w * h integers.
    const auto expected = [](const HDRPositionPicker &picker, int category) {
        const int w = picker.m_pPictureLabel->width();
        const int h = picker.m_pPictureLabel->height();
        QImage picture(w, h, QImage::Format_ARGB32);
        const int mode = picker.m_iMode;
        EXPECT_EQ(MP_renderPositionPicker(0, 0, nullptr, w, h, reinterpret_cast<unsigned int *>(picture.bits()),
                                          &picker.m_afPoints[0][0], 0x2E00, 0x2E00, 0x2E00, 1, 0, mode == 0, mode == 1,
                                          mode == 2, mode == 3, mode == 4, picker.m_iPositionType,
                                          picker.m_iSplineColor, category == 0 ? 1 : 0),
                  0);
        return picture;
    };
    struct Case {
        int mode;
        int category;
    };
    for (const Case c : {Case{eSpline, 0}, Case{eSpline, 1}, Case{eLine, 0}, Case{ePosition, 0}, Case{eColour, 0}}) {
        // The number printed on failure combines both fields: 31 is the spline mode with category
        // 1.
        SCOPED_TRACE(c.mode * 10 + c.category);
        HDRPositionPicker picker(c.mode, QStringLiteral("Kurve"), nullptr, c.category);
        picker.setSplineColor(2);
        if (c.mode == eSpline)
            picker.selectSplinePreset(c.category, 4);
        else
            picker.setPoint(0.25f, 0.75f, 0);
        picker.updateView();
        EXPECT_TRUE(picker.m_pPictureLabel->pixmap().isNull()) << "hidden: nothing drawn yet";

        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        // A pixmap may use another pixel format than the reference, so it is converted before the
        // images are compared.
        EXPECT_EQ(picker.m_pPictureLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  expected(picker, c.category));

        if (c.mode == eSpline)
            picker.selectSplinePreset(c.category, 7);
        else
            picker.setPoint(0.6f, 0.1f, 0);
        // The picker is visible now, so the same call that drew nothing before must replace the
        // picture.
        picker.updateView();
        EXPECT_EQ(picker.m_pPictureLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  expected(picker, c.category));
    }
}

TEST_F(PositionPicker, DraggingFollowsThePlacementRules)
{
    HDRPositionPicker spline(eSpline, QStringLiteral("Kurve"), nullptr, 0);
    spline.selectSplinePreset(0, 2); // "over exposed"
    // The preset fills both the working points and the stored copy; dragging below changes the
    // working points.
    EXPECT_FLOAT_EQ(spline.m_afPoints[2][1], 0.52f);
    EXPECT_FLOAT_EQ(spline.m_afStoredPoints[2][1], 0.52f);
    QSignalSpy updates(&spline, &HDRPositionPicker::valueUpdated);
    // Grab point 2 (x 0.4, y 0.52 shown at 0.48 from the top) and drag it left of point 1 + 0.05.
    spline.mouseMove(0.4f, 0.48f);
    ASSERT_EQ(spline.m_iGrabbedPoint, 2);
    // Point 1 lies at x 0.2, so point 2 may not go below 0.25. The requested 0.22 is refused and x
    // stays at 0.4, while y is still taken: 0.3 from the top is 0.7 from the bottom.
    spline.mouseDrag(0.22f, 0.3f);
    EXPECT_FLOAT_EQ(spline.m_afPoints[2][0], 0.4f);
    EXPECT_FLOAT_EQ(spline.m_afPoints[2][1], 0.7f);
    EXPECT_EQ(spline.m_pGradationComboBox->currentIndex(), 0) << "custom";
    EXPECT_EQ(updates.count(), 0) << "silent while dragging";
    spline.mouseRelease(0.22f, 0.3f);
    EXPECT_EQ(updates.count(), 1);
    spline.mouseMove(0.0f, 1.0f); // point 0 keeps x = 0
    spline.mouseDrag(0.3f, 0.5f);
    EXPECT_FLOAT_EQ(spline.m_afPoints[0][0], 0.0f);

    HDRPositionPicker line(eLine, QStringLiteral("Linie"), nullptr, 0);
    line.setPoint(0.2f, 0.2f, 0);
    line.setPoint(0.8f, 0.8f, 1);
    line.mouseMove(0.8f, 0.8f);
    // The target is just 0.02 and 0.01 away from point 0 at (0.2, 0.2), so the ends would nearly
    // coincide and the move is rejected as a whole.
    line.mouseDrag(0.22f, 0.21f); // onto the other end: stays
    EXPECT_FLOAT_EQ(line.m_afPoints[1][0], 0.8f);

    HDRPositionPicker colour(eColour, QStringLiteral("Farbe"), nullptr, 0);
    colour.mousePress(1.0f, 0.5f); // outside the wheel: onto the rim
    EXPECT_FLOAT_EQ(colour.m_afPoints[0][0], 1.0f);
    EXPECT_FLOAT_EQ(colour.m_afPoints[0][1], 0.5f);
    EXPECT_EQ(colour.m_iGrabbedPoint, 0);
    colour.mouseDrag(0.5f, 0.0f); // along the rim
    EXPECT_NEAR(colour.m_afPoints[0][1], 0.0f, 1e-6f);
}

TEST_F(PositionPicker, MirrorsPresetsAndMatching)
{
    HDRPositionPicker spline(eSpline, QStringLiteral("Kurve"), nullptr, 0);
    spline.selectSplinePreset(0, 2);
    // Mirroring replaces x by 1 - x and reverses the point order, so x still rises from 0 to 1.
    // The y value 0.52, formerly at point 2, is therefore expected at point 3.
    spline.horMirrorButtonClicked();
    const float xs[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    const float ys[] = {1, 0.9f, 0.74f, 0.52f, 0.27f, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(spline.m_afPoints[i][0], xs[i], 1e-6f) << i;
        EXPECT_FLOAT_EQ(spline.m_afPoints[i][1], ys[i]) << i;
    }
    spline.selectMatchingSplinePreset();
    EXPECT_EQ(spline.m_pGradationComboBox->currentIndex(), 0);
    spline.horMirrorButtonClicked();
    // Computing 1 - (1 - x) in float can miss the original x by a rounding error, so the preset
    // must be recognised despite tiny differences.
    spline.selectMatchingSplinePreset();
    EXPECT_EQ(spline.m_pGradationComboBox->currentIndex(), 2) << "twice restores the curve";

    spline.selectSplinePreset(0, 0); // the custom entry keeps the points and stores them
    EXPECT_FLOAT_EQ(spline.m_afStoredPoints[1][1], spline.m_afPoints[1][1]);
}

TEST_F(PositionPicker, CurveFilesAndTheClipboardKeepOnlyValidPoints)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("curve.ini"));
    HDRPositionPicker spline(eSpline, QStringLiteral("Kurve"), nullptr, 0);
    // File keys count from 1, so x3 and y3 belong to point 2, which the linear preset puts at
    // (0.4, 0.4). A coordinate pair is taken as a whole: if one half is missing, not a number or
    // out of range, the other half is dropped as well.
    const struct {
        QByteArray text;
        float x2, y2; // point 2 after reading
    } table[] = {
        {"[General]\nx3=0.5\ny3=0.25\n", 0.5f, 0.25f},
        {"[General]\nx3=0.45\n", 0.4f, 0.4f},
        {"[General]\nx3=abc\ny3=0.3\n", 0.4f, 0.4f},
        {"[General]\nx3=nan\ny3=0.3\n", 0.4f, 0.4f},
        {"[General]\nx3=0.5\ny3=1e30\n", 0.4f, 0.4f},
        {"[General]\nx3=-0.5\ny3=0.3\n", 0.4f, 0.4f},
        {"\xff\xfe\x00garbage", 0.4f, 0.4f},
    };
    for (const auto &c : table) {
        // Restores the linear curve before each file, so an accepted point from one case cannot
        // influence the next.
        spline.selectSplinePreset(0, 1); // linear
        writeCurve(path, c.text);
        spline.readCurveFile(path);
        EXPECT_FLOAT_EQ(spline.m_afPoints[2][0], c.x2) << c.text.constData();
        EXPECT_FLOAT_EQ(spline.m_afPoints[2][1], c.y2) << c.text.constData();
    }

    // The clipboard file carries a curve from one picker to another.
    QDir().mkpath(CApplicationSettings::UserDataFolder());
    spline.selectSplinePreset(0, 3);
    testing::internal::CaptureStdout();
    spline.toClipboardButtonClicked();
    const std::string out = testing::internal::GetCapturedStdout();
    // The button also prints the curve, again counting from 1: "x2" is the point with index 1.
    EXPECT_NE(out.find("x2: 0.2 - y2: 0.08\n"), std::string::npos) << out;
    // The receiver has category 1, which uses the effect list instead of the gradation list. After
    // pasting, that list must stand on entry 0, the one for custom curves.
    HDRPositionPicker other(eSpline, QStringLiteral("Kurve"), nullptr, 1);
    QSignalSpy updates(&other, &HDRPositionPicker::valueUpdated);
    other.fromClipboardButtonClicked();
    EXPECT_FLOAT_EQ(other.m_afPoints[4][1], 0.7f);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(other.m_pEffectComboBox->currentIndex(), 0);
}

TEST_F(PositionPicker, APickTakesColoursFromThePreviewUntilARightClick)
{
    QWidget frame;
    auto *label = new _QPreviewLabel(&frame);
    label->setGeometry(0, 0, 100, 100);
    QPixmap pixmap(200, 200); // shown at half size
    pixmap.fill(QColor(10, 20, 30));
    {
        QImage image = pixmap.toImage();
        image.setPixel(120, 40, qRgb(200, 100, 50));
        pixmap = QPixmap::fromImage(image);
    }
    label->setPixmap(pixmap);
    // The picker finds the preview through this global. It is put back at the end because the
    // label dies with the frame.
    _QPreviewLabel *previous = g_pPreviewLabel;
    g_pPreviewLabel = label;
    PressCounter counter;
    // Qt calls the filter installed last first. The counter is installed before the pick starts,
    // so it sees a press on the label only if the pick lets it through.
    label->installEventFilter(&counter);

    // Declared after its parent frame, so it is destroyed first and leaves the frame's child list.
    // In the opposite order the frame would delete an object that lives on the stack.
    HDRPositionPicker picker(eColour, QStringLiteral("Farbe"), &frame, 0);
    picker.move(120, 0);
    frame.resize(500, 400);
    frame.show();
    QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
    picker.m_pPipetteButton->click();
    ASSERT_TRUE(CGlobalState::IsRunning());
    EXPECT_EQ(g_iPickKind, 4);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // The label shows the 200-pixel pixmap at 100 pixels, so a click at (60, 20) has to read pixel
    // (120, 40), the one painted in a different colour.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(picker.m_pSpinBoxes[0]->value(), 200);
    EXPECT_EQ(picker.m_pSpinBoxes[1]->value(), 100);
    EXPECT_EQ(picker.m_pSpinBoxes[2]->value(), 50);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(counter.presses, 0) << "the pick takes the press";
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5)); // a second pick in a row
    EXPECT_EQ(picker.m_pSpinBoxes[0]->value(), 10);
    EXPECT_TRUE(CGlobalState::IsRunning());

    // A right click ends the pick and, unlike the left clicks, is passed on to the label. Button,
    // pick kind and cursor must all return to their idle state.
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(CGlobalState::IsRunning());
    EXPECT_EQ(counter.presses, 1) << "the right click reaches the preview";
    EXPECT_FALSE(picker.m_pPipetteButton->isChecked());
    EXPECT_EQ(g_iPickKind, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    g_pPreviewLabel = previous;
}

TEST_F(PositionPicker, ClickingTheActivePickButtonEndsThePick)
{
    QWidget frame;
    HDRPositionPicker picker(ePosition, QStringLiteral("Position"), &frame, 0);
    frame.resize(400, 400);
    frame.show();
    QPushButton *button = picker.m_pPositionButton;
    const QPoint centre = button->rect().center();
    // The pick buttons ask whether the pointer is over them, which they learn
    // from an enter event. Arrive from elsewhere in this frame, so the enter
    // does not depend on where an earlier test's window left the pointer.
    QTest::mouseMove(&frame, QPoint(390, 390));
    ASSERT_FALSE(button->underMouse());
    QTest::mouseMove(button, centre);
    ASSERT_TRUE(button->underMouse());
    QTest::mouseClick(button, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(CGlobalState::IsRunning());
    EXPECT_EQ(g_iPickKind, 0);
    QTest::mouseClick(button, Qt::LeftButton, {}, centre); // ends the pick, starts none
    EXPECT_FALSE(CGlobalState::IsRunning());
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(g_iPickKind, -1);
    QTest::mouseClick(button, Qt::LeftButton, {}, centre); // a new pick
    EXPECT_TRUE(CGlobalState::IsRunning());
    // Escape is the third way out of a pick, besides the right click and pressing the button
    // again.
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_FALSE(CGlobalState::IsRunning());
}

TEST_F(PositionPicker, FitToImageFollowsTheSeries)
{
    HDRPositionPicker position(ePosition, QStringLiteral("Position"), nullptr, 0);
    const int side = 50 + 233; // a 1920-pixel screen
    position.fitToImage(); // no series: nothing changes
    EXPECT_EQ(position.m_pSpinBoxes[0]->maximum(), 255);
    EXPECT_EQ(position.m_pPictureLabel->height(), side);
    {
        CExposureSeries series;
        ASSERT_EQ(g_pExposureSeries, &series);
        series.m_iWidth = 4000;
        series.m_iHeight = 1000;
        position.fitToImage();
        EXPECT_EQ(position.m_pSpinBoxes[0]->maximum(), 4000);
        EXPECT_EQ(position.m_pSpinBoxes[1]->maximum(), 1000);
        // A 4:1 picture does not shrink the label to a quarter: the height becomes int(0.75 * 283)
        // = 212.
        EXPECT_EQ(position.m_pPictureLabel->height(), int(0.75f * float(side)));
        series.m_iWidth = 1000;
        series.m_iHeight = 4000;
        position.fitToImage();
        // A picture taller than wide keeps the full square, so the earlier reduction has to be
        // undone.
        EXPECT_EQ(position.m_pPictureLabel->height(), side);
        EXPECT_EQ(position.m_pPictureLabel->width(), side);
        series.m_iWidth = -1;
        series.m_iHeight = -1;
    }
}
