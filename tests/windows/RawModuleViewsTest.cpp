// The RAW adjust dialog's views: the exposure strip choosing the previewed
// exposure, the colour and rotate pickers working through the preview, the
// help grid, and the histogram with the colour under the mouse.
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleHistogram.h"
#include "windows/rawmodule/CRawModuleImage.h"
#include "windows/rawmodule/CRawModulePickers.h"
#include "windows/rawmodule/CRawModuleSpinner.h"
#include "windows/rawmodule/CRawModuleStrip.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIButtons.h"
#include "gui/GUIColorElement.h"
#include "gui/GUISlider.h"
#include "engine/settings/MP_limits.h"
#include "model/rawadjust/CRawModuleCalcThread.h"

#include <QApplication>
#include <QSignalSpy>
#include <QLineF>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
namespace rawmoduleviewstest {

using D = SRawModuleData;

// Builds an exposure of one uniform 16-bit grey, with a preview of half the width and height.
// Every test hands the returned raw pointer straight to AppendExposure; nothing here deletes it.
CExposure *greyExposure(int w, int h, unsigned short grey, const char *name)
{
    auto *e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    // The four sizes are set before this call because the fills below write exactly that many
    // values: for 64x48 the image takes 64 x 48 x 3 = 9216 and the preview 32 x 24 x 3 = 2304.
    EXPECT_TRUE(e->Allocate());
    std::fill(e->m_pImage, e->m_pImage + std::size_t(w) * h * 3, grey);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(w / 2) * (h / 2) * 3, grey);
    e->m_strFileName = QString::fromLatin1(name);
    return e;
}

// Gives each test a fresh dialog and an empty series. A test fills the series, calls
// showAndSettle, acts on the widgets, and calls settle again before it reads anything that is
// calculated.
class RawModuleViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are reset before the dialog is constructed, so no test inherits the values
        // of an earlier one.
        MP_resetSettings(4, 1920, 1080);
        m_pModule = std::make_unique<CRawModule>();
        m_pSeries = std::make_unique<CExposureSeries>();
    }
    // The order matters: hide the dialog, let the running calculation finish, deliver the events
    // still queued while the dialog exists, and only then destroy it.
    void TearDown() override
    {
        if (m_pModule->isVisible())
            m_pModule->hide();
        RawModuleWaitForCalculation();
        QCoreApplication::processEvents();
        // The dialog goes before the series because Prepare gave it a raw pointer to the series.
        m_pModule.reset();
        m_pSeries.reset();
    }
    // Prepares the dialog for the series, shows it and waits for every
    // picture (preview and thumbnails) to be calculated.
    void showAndSettle()
    {
        m_pModule->Prepare(m_pSeries.get());
        m_pModule->show();
        // ASSERT macros need a function returning void, so this helper cannot report success as a
        // bool the way settle does.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pModule.get()));
        m_pModule->OnUpdate(7);
        ASSERT_TRUE(settle());
    }
    // Runs the event loop until nothing is being calculated, and returns false after 20 seconds.
    // Callers wrap it in ASSERT_TRUE so that they never compare a half-finished picture.
    bool settle()
    {
        return QTest::qWaitFor(
            [&] {
                // A running pick also makes the dialog busy, and it ends only by user input. Busy
                // therefore counts as unfinished only while no pick mode is active; otherwise a
                // call during a pick would wait until the timeout.
                if (m_pModule->IsBusy() && m_pModule->Image()->Mode() == CRawModuleImage::eMODE_NONE)
                    return false;
                if (m_pModule->Image()->Calculation()->IsCalculating())
                    return false;
                // The thumbnails are calculated apart from the preview, so each card is asked as
                // well. An empty strip passes at once.
                CRawModuleExposureSeries *strip = m_pModule->ExposureStrip();
                for (int p = 0; p < strip->Count(); ++p)
                    if (strip->Card(p)->Label()->IsCalculating())
                        return false;
                return true;
            },
            20000);
    }
    CRawModuleImage *image() { return m_pModule->Image(); }
    // Finds a control by its type alone, so it suits types that occur once below the controls. The
    // result is null if there is none, which is why the tests check it first.
    template <typename T> T *custom() { return m_pModule->Controls()->findChild<T *>(); }
    // Turns a fraction of the shown picture into a widget position, so the tests do not depend on
    // where the layout puts the image. With a rectangle starting at 100 and 200 wide, x = 0.5
    // gives 200.
    QPoint imagePoint(double x, double y)
    {
        // The layout is brought up to date first, since the rectangle may still belong to an
        // earlier size or picture.
        image()->UpdateLayout();
        const QRectF r = image()->ImageRect();
        return QPoint(int(r.left() + x * r.width()), int(r.top() + y * r.height()));
    }
    // Members are destroyed in reverse order of declaration, which would remove the series first.
    // TearDown resets both by hand to get the opposite order.
    std::unique_ptr<CRawModule> m_pModule;
    std::unique_ptr<CExposureSeries> m_pSeries;
};

// ---- exposure strip --------------------------------------------------------------------------------

TEST_F(RawModuleViews, StripHoldsUsableExposuresAndItsSelectionDrivesThePreview)
{
    m_pSeries->AppendExposure(greyExposure(64, 48, 6000, "/fotos/dunkel.dng"));
    CExposure *synthetic = greyExposure(64, 48, 20000, "/fotos/synthetisch.dng");
    // The synthetic exposure sits in the middle so that card positions and series indexes differ:
    // card 1 must carry index 2, not 1.
    synthetic->Synthetic = true;
    m_pSeries->AppendExposure(synthetic);
    m_pSeries->AppendExposure(greyExposure(64, 48, 40000, "/fotos/hell.dng"));
    // The master is set by hand, which fixes the dark first exposure as the preselected one.
    m_pSeries->Exposure(0)->Master = true;
    showAndSettle();

    CRawModuleExposureSeries *strip = m_pModule->ExposureStrip();
    ASSERT_EQ(strip->Count(), 2);
    EXPECT_EQ(strip->Card(0)->m_iIndex, 0);
    EXPECT_EQ(strip->Card(1)->m_iIndex, 2);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->GetSelectedIndex(), 0) << "the master's card is preselected";
    EXPECT_TRUE(strip->Card(0)->MasterLabel()->isVisible());
    EXPECT_FALSE(strip->Card(1)->MasterLabel()->isVisible());
    EXPECT_EQ(strip->Card(1)->title(), QStringLiteral("hell.dng"));
    for (int p = 0; p < 2; ++p)
        EXPECT_FALSE(strip->Card(p)->Label()->Picture().isNull()) << "thumbnail " << p << " calculated";
    // Pixel (32, 24) is the middle of the 64x48 picture. The grey is kept to be compared with the
    // brighter exposure after the click.
    const int darkGrey = qGray(image()->Picture().pixel(32, 24));

    // The spy is attached only after the dialog has settled, so the counts below start at the
    // click.
    QSignalSpy update(strip, &CRawModuleExposureSeries::SigUpdate);
    QTest::mouseClick(strip->Card(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(update.at(0).at(0).toUInt(), 5u);
    EXPECT_EQ(strip->GetSelectedIndex(), 1);
    ASSERT_TRUE(settle());
    EXPECT_GT(qGray(image()->Picture().pixel(32, 24)), darkGrey) << "the preview shows exposure 2";

    strip->OnExposureClicked(7); // outside the strip: no change, still a pass
    EXPECT_EQ(strip->GetSelectedIndex(), 1);
    EXPECT_EQ(update.count(), 2);

    m_pModule->hide();
    strip->ClearExposures();
    EXPECT_EQ(strip->Count(), 0);
}

TEST_F(RawModuleViews, OneUsableExposureHidesTheStripAndCalculatesNoThumbnail)
{
    m_pSeries->AppendExposure(greyExposure(64, 48, 8000, "einzeln.dng"));
    CExposure *dark = greyExposure(64, 48, 100, "dunkelbild.dng");
    // A dark frame does not count as usable, so two exposures in the series leave a single card.
    dark->Dark = true;
    m_pSeries->AppendExposure(dark);
    m_pSeries->UpdateMaster();
    showAndSettle();
    CRawModuleExposureSeries *strip = m_pModule->ExposureStrip();
    ASSERT_EQ(strip->Count(), 1);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(strip->Card(0)->Label()->IsCalculating());
    EXPECT_TRUE(strip->Card(0)->Label()->Picture().isNull()) << "no thumbnail for a hidden strip";
    EXPECT_FALSE(image()->Picture().isNull()) << "the preview still shows the exposure";
}

// ---- pickers ---------------------------------------------------------------------------------------

TEST_F(RawModuleViews, PickingAWhitePixelSetsTheWhiteBalanceColour)
{
    m_pSeries->AppendExposure(greyExposure(64, 48, 65535, "weiss.dng"));
    m_pSeries->UpdateMaster();
    showAndSettle();
    auto *picker = custom<CRawModuleColorPicker>();
    ASSERT_NE(picker, nullptr);
    // Start from another colour so that the pick shows.
    picker->OnSetColor(QColor(10, 20, 30));
    ASSERT_TRUE(settle());
    // The spin boxes work in 0 to 255 and the working data in 0 to 1, so 10 becomes about 0.0392.
    EXPECT_NEAR(m_pModule->WorkingData().Get(D::eWHITEBALANCE_RED), 10.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(picker->ResetButton()->isEnabled());
    // The preview shows a pure white picture.
    std::vector<unsigned short> white(std::size_t(64) * 48 * 3, 65535);
    // The picture is put into the view directly, and only after settle, so that no result still
    // being calculated can replace it before the pick.
    image()->OnShowResult(Helper::SBufferView(white.data(), QSize(64, 48)));

    picker->PipetteButton()->click();
    EXPECT_EQ(image()->Mode(), CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(m_pModule->IsBusy()) << "a pick holds the dialog";
    // The picture is uniform, so any point inside it would give the same colour.
    QTest::mouseClick(image(), Qt::LeftButton, Qt::NoModifier, imagePoint(0.3, 0.3));
    EXPECT_EQ(image()->Mode(), CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(picker->PipetteButton()->isChecked()) << "the button never stays checked after a pick";
    // White comes through as 255 in all three boxes, and 255 / 255 gives the 1.0 expected in the
    // working data below.
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(picker->SpinBox(id)->GetValue(), 255) << id;
    for (D::EValueFloat v : {D::eWHITEBALANCE_RED, D::eWHITEBALANCE_GREEN, D::eWHITEBALANCE_BLUE})
        EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(v), 1.0f);
    ASSERT_TRUE(settle());

    // The reset button brings back the values of the last load (the defaults).
    picker->OnSetColor(QColor(10, 20, 30));
    ASSERT_TRUE(settle());
    picker->ResetButton()->click();
    ASSERT_TRUE(settle());
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eWHITEBALANCE_BLUE), 1.0f);
    // The button is enabled only while the colour differs from the loaded one: it was enabled
    // after the first change and is disabled again here.
    EXPECT_FALSE(picker->ResetButton()->isEnabled());
}

TEST_F(RawModuleViews, EscapeEndsAColourPickUnchanged)
{
    m_pSeries->AppendExposure(greyExposure(64, 48, 30000, "grau.dng"));
    m_pSeries->UpdateMaster();
    showAndSettle();
    auto *picker = custom<CRawModuleColorPicker>();
    ASSERT_NE(picker, nullptr);
    // This is a copy by value, so it keeps the state from before the pick while the dialog goes on
    // working on its own data.
    const SRawModuleData before = m_pModule->WorkingData();
    picker->PipetteButton()->click();
    ASSERT_EQ(image()->Mode(), CRawModuleImage::eMODE_PICK_COLOR);
    // The key goes to the dialog and not to the image, so the dialog itself has to end the pick
    // mode of its image view.
    m_pModule->activateWindow();
    QTest::keyClick(m_pModule.get(), Qt::Key_Escape);
    EXPECT_EQ(image()->Mode(), CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(picker->PipetteButton()->isChecked());
    EXPECT_FALSE(m_pModule->IsBusy());
    EXPECT_TRUE(m_pModule->isVisible()) << "Escape ended the pick, not the dialog";
    EXPECT_TRUE(m_pModule->WorkingData().IsEqual(before));
}

// One degree is 60 rotation units, added to the rotation already set. A line at 92 degrees is 2
// past the vertical, so it gives 2 x 60 = 120 in sector 1; 358 degrees is 2 short of a full turn
// and gives -120.
TEST(RawModuleRotation, LineAnglesTurnOntoTheNearestAxis)
{
    struct Case {
        int start;
        double angle;
        int rotation;
        // Sector 0 to 3 names the axis at 0, 90, 180 or 270 degrees. At 45 degrees the tie goes to
        // the upper axis: -45 x 60 = -2700. A line of 30 degrees from 1000 gives 1000 + 1800 =
        // 2800, yet is expected in sector 1, so the sector cannot be read off the rotation's axis
        // alone.
        int sector;
    } cases[] = {{0, 2, 120, 0},     {0, 92, 120, 1},     {0, 358, -120, 0},   {0, 10, 600, 0},
                 {0, 350, -600, 0},  {1000, 30, 2800, 1}, {1100, 3, 1280, 0},  {0, 180, 0, 2},
                 {0, 270, 0, 3},     {0, 45, -2700, 1}};
    for (const Case &c : cases) {
        // No case expects -1, so a call that left the sector unwritten would show up.
        int sector = -1;
        EXPECT_EQ(CRawModuleImage::RotationForLine(c.start, c.angle, &sector), c.rotation) << c.angle;
        EXPECT_EQ(sector, c.sector) << c.angle;
    }
}

TEST(RawModuleRotation, LineWidthNeedsBothSidesAboveFullHd)
{
    EXPECT_EQ(CRawModuleRotatePicker::LineWidthForScreen(QSize(1920, 1080)), 1);
    EXPECT_EQ(CRawModuleRotatePicker::LineWidthForScreen(QSize(2560, 1440)), 3);
    // The width is above 1920 but the height only equals 1080, and equal is not enough.
    EXPECT_EQ(CRawModuleRotatePicker::LineWidthForScreen(QSize(2560, 1080)), 1);
}

TEST_F(RawModuleViews, DrawnHorizonSetsTheRotationOnlyWithinTheSliderRange)
{
    m_pSeries->AppendExposure(greyExposure(320, 240, 20000, "horizont.dng"));
    m_pSeries->UpdateMaster();
    showAndSettle();
    auto *picker = custom<CRawModuleRotatePicker>();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->RotationSlider(), nullptr);
    // A 4:3 view for a 4:3 picture keeps the proportions that the angles of the cases below rely
    // on.
    image()->setFixedSize(400, 300);
    m_pModule->Controls()->Group(8)->SetOpened(true);
    ASSERT_TRUE(settle());

    // A line rising by about 2 degrees from rotation 0, and one of about 30
    // degrees from rotation 1000, which would need more than 1200.
    struct Case {
        int start;
        // Widget y grows downwards, so a negative dy rises, and QLineF counts that as a positive
        // angle. In a 4:3 rectangle the first line has the slope 0.028 x 3 / (0.6 x 4) = 0.035,
        // about 2 degrees; the second has 0.38 x 3 / (0.5 x 4) = 0.57, just under 30 degrees.
        double dx, dy; // end point relative to the image rectangle's size
        bool inBounds;
    } cases[] = {{0, 0.6, -0.028, true}, {1000, 0.5, -0.38, false}};
    for (const Case &c : cases) {
        picker->OnSetRotate(c.start);
        ASSERT_TRUE(settle());
        ASSERT_EQ(picker->RotationSlider()->GetValue(), c.start);
        // A new spy for each case keeps the count of one line out of the next.
        QSignalSpy set(image(), &CRawModuleImage::SigSetRotate);
        picker->PickButton()->click();
        ASSERT_EQ(image()->Mode(), CRawModuleImage::eMODE_PICK_ROTATE);
        const QPoint p1 = imagePoint(0.2, 0.5);
        const QPoint p2 = imagePoint(0.2 + c.dx, 0.5 + c.dy);
        // The expected value is worked out from the rounded pixel positions, not from the ideal
        // angle, so it can be compared exactly. The tolerances further down absorb that rounding:
        // 20 units are a third of a degree, 60 are one degree.
        const int expected = CRawModuleImage::RotationForLine(c.start, QLineF(p1, p2).angle(), nullptr);
        QTest::mousePress(image(), Qt::LeftButton, Qt::NoModifier, p1);
        QTest::mouseMove(image(), p2);
        EXPECT_EQ(image()->NewRotation(), expected);
        EXPECT_EQ(image()->RotationInBounds(), c.inBounds);
        if (c.inBounds) {
            EXPECT_NEAR(expected, 120, 20) << "about 2 degrees";
        } else {
            EXPECT_NEAR(expected, 2800, 60) << "about 30 degrees more";
            // The line is drawn red while it is out of bounds.
            const QImage shot = image()->grab().toImage();
            const QPoint mid = (p1 + p2) / 2;
            bool red = false;
            // The rounded midpoint can lie just beside a thin line, so the 5x5 pixels around it
            // are searched.
            for (int dy = -2; dy <= 2 && !red; ++dy)
                for (int dx = -2; dx <= 2 && !red; ++dx) {
                    const QColor px = shot.pixelColor(mid + QPoint(dx, dy));
                    red = px.red() > 180 && px.green() < 80 && px.blue() < 80;
                }
            EXPECT_TRUE(red) << "out-of-bounds line in red";
        }
        // The arc flag tells what the last painting did, so each check needs a grab before it.
        image()->grab();
        EXPECT_TRUE(image()->AngleArcDrawn()) << "a line of 50 pixels or more shows its arc";
        QTest::mouseMove(image(), p1 + QPoint(30, 0));
        image()->grab();
        EXPECT_FALSE(image()->AngleArcDrawn()) << "a line under 50 pixels shows none";
        // The drag returns to the full line before the release; otherwise the short 30-pixel line
        // would be the one that counts.
        QTest::mouseMove(image(), p2);
        QTest::mouseRelease(image(), Qt::LeftButton, Qt::NoModifier, p2);
        EXPECT_EQ(image()->Mode(), CRawModuleImage::eMODE_NONE);
        EXPECT_FALSE(picker->PickButton()->isChecked());
        // A line out of bounds still ends the pick, but it sends no signal and leaves the slider
        // where it started.
        EXPECT_EQ(set.count(), c.inBounds ? 1 : 0);
        EXPECT_EQ(picker->RotationSlider()->GetValue(), c.inBounds ? expected : c.start);
        ASSERT_TRUE(settle());
    }
    // The second line was refused, so the start value 1000 is still set. The slider range of -1200
    // to 1200 is stored as 0 to 1, which makes it 2200 / 2400, about 0.917.
    EXPECT_FLOAT_EQ(m_pModule->WorkingData().Get(D::eDISTORTION_ROTATE), (1000.0f + 1200.0f) / 2400.0f);
}

// ---- preview view ----------------------------------------------------------------------------------

TEST_F(RawModuleViews, SmallPictureStaysCentredAndRightButtonShowsTheUnprocessedOne)
{
    m_pSeries->AppendExposure(greyExposure(64, 48, 8000, "klein.dng"));
    m_pSeries->UpdateMaster();
    showAndSettle();
    CRawModuleSlider *ev = m_pModule->Controls()->FindSliderByValue(D::eEXPOSE_EV);
    ASSERT_NE(ev, nullptr);
    // The exposure is raised so that the processed picture differs from the source; without that
    // the right button would have nothing to show.
    ev->SetValue(2, true);
    m_pModule->Controls()->OnControlUpdated();
    ASSERT_TRUE(settle());
    image()->UpdateLayout();
    const QRectF fitted = image()->ImageRect();
    ASSERT_FALSE(fitted.isEmpty());
    EXPECT_NEAR(fitted.center().x(), image()->GetInnerRect().center().x(), 1.0) << "centred";
    EXPECT_NEAR(fitted.center().y(), image()->GetInnerRect().center().y(), 1.0);

    // Dragging at zoom 1 moves nothing.
    const QPoint c = imagePoint(0.5, 0.5);
    QTest::mousePress(image(), Qt::LeftButton, Qt::NoModifier, c);
    QTest::mouseMove(image(), c + QPoint(20, 10));
    QTest::mouseRelease(image(), Qt::LeftButton, Qt::NoModifier, c + QPoint(20, 10));
    image()->UpdateLayout();
    EXPECT_EQ(image()->ImageRect(), fitted);

    // Zoom steps stop at the maximum.
    const float max = image()->GetMaxZoom();
    // The bound of 200 steps makes a zoom that never reaches its maximum fail the check below
    // instead of looping forever.
    for (int i = 0; i < 200 && image()->Zoom() < max; ++i)
        image()->OnZoomIn();
    EXPECT_FLOAT_EQ(image()->Zoom(), max);
    image()->OnZoomIn();
    EXPECT_FLOAT_EQ(image()->Zoom(), max);
    QTest::mouseDClick(image(), Qt::LeftButton, Qt::NoModifier, c);
    QTest::mouseRelease(image(), Qt::LeftButton, Qt::NoModifier, c); // QTest sends no release
    EXPECT_FLOAT_EQ(image()->Zoom(), 1.0f) << "a double click goes back to the whole picture";

    // Holding the right button shows the unprocessed exposure.
    const QRgb adjusted = image()->Picture().pixel(32, 24);
    // 16-bit values are shown by their high byte, so an untouched 8000 would appear as 31.
    ASSERT_NE(qRed(adjusted), 8000 >> 8) << qRed(adjusted);
    ASSERT_EQ(m_pSeries->Exposure(0)->m_pImage[0], 8000) << "the source stays as it was";
    QTest::mousePress(image(), Qt::RightButton, Qt::NoModifier, c);
    EXPECT_EQ(image()->Picture().pixel(32, 24), qRgb(8000 >> 8, 8000 >> 8, 8000 >> 8)) << qRed(adjusted);
    QTest::mouseRelease(image(), Qt::RightButton, Qt::NoModifier, c);
    // Releasing the button must bring back exactly the adjusted pixel, without any settle in
    // between.
    EXPECT_EQ(image()->Picture().pixel(32, 24), adjusted);
}

TEST(RawModuleImageGamma, BrightnessTable)
{
    int table[256];
    CRawModuleImage::BuildGammaTable(2.0f, table);
    // A gamma of 2 is a square root: 255 x sqrt(64 / 255) = 127.75, cut off to 127.
    EXPECT_EQ(table[64], 127);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[255], 255);
    CRawModuleImage::BuildGammaTable(1.0f, table);
    // Gamma 1 must be an exact identity; one entry off by one would change a picture that nobody
    // adjusted.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(table[i], i);
}

TEST(RawModuleSpinner, ShowsOnlyAfterHalfASecondAndStepsRound)
{
    QWidget label;
    label.resize(200, 200);
    bool calculating = true;
    // The spinner asks this callback whether work is still going on, so the test ends the
    // calculation just by changing the variable.
    CRawModuleSpinner spinner(&label, false, [&] { return calculating; });
    QImage canvas(200, 200, QImage::Format_RGB32);
    // Paints the spinner on a fresh grey canvas and returns the colour where the lit dot belongs.
    // The 16 phases are 22.5 degrees apart on a radius of 40 around (100, 100); phase 15 is 337.5
    // degrees and lands on (137, 115).
    auto litDot = [&] {
        canvas.fill(Qt::gray);
        QPainter p(&canvas);
        spinner.Paint(p, QRect(0, 0, 200, 200), false);
        p.end();
        const double a = spinner.Phase() * 22.5 * M_PI / 180.0;
        return canvas.pixelColor(int(std::lround(100 + 40 * std::cos(a))), int(std::lround(100 - 40 * std::sin(a))));
    };

    spinner.Start();
    // The step is triggered by hand right after the start, well before half a second has passed.
    spinner.OnProgressTimeout();
    EXPECT_FALSE(spinner.IsVisible()) << "a short calculation shows no spinner";
    EXPECT_EQ(litDot(), QColor(Qt::gray)) << "nothing drawn while hidden";
    spinner.Stop();
    // The wait is longer than the delay, so a start that Stop had not cancelled would have become
    // visible by now.
    QTest::qWait(600);
    EXPECT_FALSE(spinner.IsVisible());

    spinner.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spinner.IsVisible(); }, 2000));
    EXPECT_NE(spinner.Phase(), 0) << "the lit dot steps back from 0 to 15";
    EXPECT_EQ(litDot(), QColor(Qt::white));
    calculating = false;
    const int phase = spinner.Phase();
    spinner.OnProgressTimeout();
    EXPECT_EQ(spinner.Phase(), phase) << "no stepping once the picture is there";
}

// ---- grid ------------------------------------------------------------------------------------------

TEST(RawModuleGrid, CellSizeFollowsTheSmallerSide)
{
    EXPECT_EQ(CRawModuleImage::GridCellSize(400, 1.0f), 80);
    // The size does not grow evenly with the slider: for 800 pixels the ends are 16 and 160, but
    // the middle gives 62 and not 88.
    EXPECT_EQ(CRawModuleImage::GridCellSize(800, 0.5f), 62);
    // 13 + 147 x 0.0225 is 16.3, rounded to 16. The full setting gives 13 + 147 = 160, a fifth of
    // the side, just as 80 is a fifth of 400 above.
    EXPECT_EQ(CRawModuleImage::GridCellSize(800, 0.0f), 13 + 3); // 13 + 147 x 0.0225
    EXPECT_EQ(CRawModuleImage::GridCellSize(100, 0.0f), 3);
}

TEST_F(RawModuleViews, GridIsDrawnEveryCellOverThePreview)
{
    m_pSeries->AppendExposure(greyExposure(64, 48, 8000, "gitter.dng"));
    m_pSeries->UpdateMaster();
    m_pModule->Prepare(m_pSeries.get());
    std::vector<unsigned short> black(std::size_t(600) * 400 * 3, 0);
    // The dialog is prepared but not shown, and the picture is supplied directly, so this test
    // waits for no calculation. Black makes the white lines easy to tell apart.
    image()->OnShowResult(Helper::SBufferView(black.data(), QSize(600, 400)));
    // With the view as large as the picture, one picture pixel is one widget pixel and the line
    // positions can be worked out.
    image()->setFixedSize(600, 400);
    auto *grid = custom<CRawModuleGridControl>();
    ASSERT_NE(grid, nullptr);
    m_pModule->Controls()->Group(grid->m_iGroup)->SetOpened(true);

    image()->grab();
    EXPECT_FALSE(image()->GridDrawn()) << "the grid starts switched off";
    grid->EnableButton()->click();
    // The full size gives cells of 400 / 5 = 80 pixels, and the full opacity makes the lines pure
    // white.
    grid->SizeSlider()->SetValue(100);
    grid->OpacitySlider()->SetValue(100);
    EXPECT_TRUE(grid->SizeSlider()->IsControlsEnabled());
    const QImage shot = image()->grab().toImage();
    ASSERT_TRUE(image()->GridDrawn());
    ASSERT_EQ(shot.size(), QSize(600, 400));
    // Lines at the centre +- 40 + k x 80; between them the picture's black.
    for (int x : {260, 340, 420, 500}) {
        // Around the centre 300 the lines fall on 300 - 40 = 260 and 300 + 40 = 340, then every
        // 80. Row 30 lies between the horizontal lines at 0 and 80, so only vertical ones are met.
        EXPECT_EQ(shot.pixelColor(x, 30), QColor(Qt::white)) << x;
        EXPECT_NE(shot.pixelColor(x + 40, 30), QColor(Qt::white)) << x + 40;
    }

    // Off: the sliders are disabled but keep their values; on again shows the old grid.
    grid->EnableButton()->click();
    EXPECT_FALSE(grid->SizeSlider()->IsControlsEnabled());
    EXPECT_FLOAT_EQ(grid->m_fGridSize, 1.0f);
    image()->grab();
    EXPECT_FALSE(image()->GridDrawn());
    grid->EnableButton()->click();
    EXPECT_EQ(image()->grab().toImage().pixelColor(340, 30), QColor(Qt::white));

    m_pModule->Controls()->Group(grid->m_iGroup)->SetOpened(false);
    image()->grab();
    EXPECT_FALSE(image()->GridDrawn()) << "a closed group hides its grid";
}

// ---- histogram and mouse colour --------------------------------------------------------------------

int curvePixels(const QImage &graph, int x0, int x1)
{
    int n = 0;
    for (int y = 0; y < graph.height(); ++y)
        for (int x = x0; x < x1; ++x) {
            const QRgb c = graph.pixel(x, y);
            if (c != 0xFF202020u && c != 0xFF606060u)
                ++n;
        }
    return n;
}

TEST(RawModuleHistogram, CurvesSitWhereTheImageValuesAre)
{
    MP_resetSettings(4, 1920, 1080); // the luminance curve needs the engine's weights
    CRawModuleHistogramm view(nullptr, CRawModuleHistogrammAera::DrawingSize(1920, 24));
    EXPECT_EQ(view.DrawingSize(), QSize(396, 158));
    view.ShowEmpty();
    ASSERT_FALSE(view.Drawn().isNull());
    const int w = view.Drawn().width();
    // This also proves that curvePixels knows both colours of the empty picture; the counts below
    // mean nothing without it.
    EXPECT_EQ(curvePixels(view.Drawn(), 0, w), 0) << "background and grid only";

    // 2000 of 65535 is about 3 percent of the width, well inside the left quarter; 64000 is about
    // 98 percent, inside the last one.
    std::vector<unsigned short> dark(std::size_t(40) * 30 * 3, 2000);
    view.ShowHistogram(Helper::SBufferView(dark.data(), QSize(40, 30)));
    EXPECT_GT(curvePixels(view.Drawn(), 0, w / 4), 0);
    EXPECT_EQ(curvePixels(view.Drawn(), w / 2, w), 0);

    std::vector<unsigned short> bright(std::size_t(40) * 30 * 3, 64000);
    view.ShowHistogram(Helper::SBufferView(bright.data(), QSize(40, 30)));
    EXPECT_EQ(curvePixels(view.Drawn(), 0, w / 2), 0);
    EXPECT_GT(curvePixels(view.Drawn(), 3 * w / 4, w), 0);

    const QImage kept = view.Drawn();
    view.ShowHistogram(Helper::SBufferView(nullptr, QSize(40, 30)));
    EXPECT_EQ(view.Drawn(), kept) << "no image keeps the old picture";
}

TEST_F(RawModuleViews, MouseOverThePreviewShowsItsColour)
{
    m_pSeries->AppendExposure(greyExposure(64, 48, 30000, "maus.dng"));
    m_pSeries->UpdateMaster();
    showAndSettle();
    CRawModuleHistogrammAera *area = m_pModule->HistogrammAera();
    EXPECT_FALSE(area->Histogramm()->Drawn().isNull()) << "the shown picture's histogram";

    const QPoint p = imagePoint(0.5, 0.5);
    QCursor::setPos(image()->mapToGlobal(p));
    QTest::mouseMove(image(), p);
    ASSERT_TRUE(settle());
    // The whole picture has one grey, so its middle pixel stands for the one under the mouse even
    // if the position is rounded differently.
    const QColor expected = QColor::fromRgb(image()->Picture().pixel(32, 24));
    EXPECT_EQ(area->Color(), expected);
    EXPECT_TRUE(area->Swatch()->isEnabled());
    EXPECT_EQ(area->RgbElement()->GetColor(), expected);

    // The leave event is sent directly, which makes the reset independent of where the real cursor
    // is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(image(), &leave);
    EXPECT_EQ(area->Color(), QColor(Qt::black));
    EXPECT_FALSE(area->Swatch()->isEnabled());
    EXPECT_FALSE(area->HslElement()->isEnabled());
}

} // namespace rawmoduleviewstest
} // namespace
