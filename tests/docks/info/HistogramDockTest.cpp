// The histogram dock: boxes, signals, picture size and a drawn histogram.
#include "docks/info/HDRHistogramDockWidget.h"
#include "tests/docks/info/InfoDocksTestSupport.h"
#include "docks/info/_QLabel.h"
#include "engine/settings/MP_limits.h"

#include <QCheckBox>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {
namespace histogramdocktest {

// Checks the histogram dock from its picture size down to single drawn pixels. Clicks on the boxes
// and presses on the picture come out as signals. Drawing takes two steps: renderHistogram() turns
// RGB data with 16 bits per channel into a pixmap, following the check boxes, and
// setHistogramPixmap() puts it on the label, from where the test reads the pixels back.
class HistogramDock : public testing::Test
{
protected:
    void SetUp() override { InfoDocksTest::resetEngine(); }
};

TEST_F(HistogramDock, PictureSizeFollowsTheScreen)
{
    const struct {
        int screen, w, h;
    } cases[] = {{1920, 298, 187}, {2559, 298, 187}, {2560, 348, 225}, {3839, 348, 225}, {3840, 398, 262}};
    for (const auto &c : cases) {
        ScreenSizeForTest screen(c.screen);
        HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
        EXPECT_EQ(dock.histogramLabel()->size(), QSize(c.w, c.h)) << c.screen;
        EXPECT_EQ(dock.histogramSize(), QSize(c.w, c.h)) << c.screen;
        EXPECT_EQ(dock.height(), dock.contentWidget()->height() + 25);
    }
}

TEST_F(HistogramDock, BoxesStartStatesAndSignals)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    EXPECT_TRUE(dock.isLuminanceChecked());
    EXPECT_TRUE(dock.isRedChecked());
    EXPECT_TRUE(dock.isGreenChecked());
    EXPECT_TRUE(dock.isBlueChecked());
    EXPECT_FALSE(dock.isCumulativeChecked());
    EXPECT_EQ(dock.luminanceCheckBox()->text(), QStringLiteral("Luminanz"));
    EXPECT_EQ(dock.cumulativeCheckBox()->text(), QStringLiteral("kumulativ"));
    EXPECT_EQ(dock.redCheckBox()->styleSheet(), QStringLiteral("QCheckBox { color: red; font: 16px; }"));
    EXPECT_EQ(dock.greenCheckBox()->toolTip(),
              QStringLiteral("<H4><p>tooltip Histogramm Grünanteil</p></H4><p></p>"));

    dock.show();
    QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
    QCheckBox *boxes[] = {dock.luminanceCheckBox(), dock.redCheckBox(), dock.greenCheckBox(), dock.blueCheckBox(),
                          dock.cumulativeCheckBox()};
    for (QCheckBox *box : boxes) {
        const bool before = box->isChecked();
        update.clear();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(update.count(), 1) << box->text().toStdString();
        EXPECT_NE(box->isChecked(), before);
    }

    QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
    // The press alone is enough, with whichever of the three buttons; no release is sent.
    QTest::mousePress(dock.histogramLabel(), Qt::LeftButton);
    QTest::mousePress(dock.histogramLabel(), Qt::RightButton);
    QTest::mousePress(dock.histogramLabel(), Qt::MiddleButton);
    EXPECT_EQ(show.count(), 3);
}

TEST_F(HistogramDock, CloseSignalsBeforeTheDockHides)
{
    QMainWindow window;
    auto *dock = new HDRHistogramDockWidget(QStringLiteral("HDR-Histogramm"), &window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.show();
    bool visibleWhenSignalled = false;
    // A spy would only tell that the signal came. The lambda looks at the dock while the signal
    // runs, and so shows that it is sent before the dock hides.
    QObject::connect(dock, &HDRHistogramDockWidget::closeClicked, [&] { visibleWhenSignalled = dock->isVisible(); });
    QSignalSpy closed(dock, &HDRHistogramDockWidget::closeClicked);
    dock->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(visibleWhenSignalled);
    EXPECT_FALSE(dock->isVisible());
}

// Two grey levels: rows 0..199 at A, rows 200..299 at B. The histogram samples
// every 4th pixel both ways: 50 x 100 = 5000 samples of A, 25 x 100 = 2500 of
// B. Smoothed over three bins the A peak is the tallest (full height), the B
// peak reaches half of it, and every other bin is empty.
TEST_F(HistogramDock, SyntheticImageGivesPeaksOfItsCounts)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    // Leaves luminance as the one curve, since cumulative is off from the start; colour curves
    // could otherwise cover the pixels checked below.
    dock.redCheckBox()->setChecked(false);
    dock.greenCheckBox()->setChecked(false);
    dock.blueCheckBox()->setChecked(false);
    const int iw = 400, ih = 300;
    const unsigned short A = 0x6000, B = 0xB000;
    std::vector<unsigned short> image(std::size_t(iw) * ih * 3);
    for (int y = 0; y < ih; ++y)
        std::fill_n(image.begin() + std::ptrdiff_t(y) * iw * 3, iw * 3, y < 200 ? A : B);

    dock.setHistogramPixmap(dock.renderHistogram(image.data(), iw, ih));
    const QImage picture = dock.histogramLabel()->pixmap().toImage();
    const int W = 298, H = 187;
    ASSERT_EQ(picture.size(), QSize(W, H));

    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // Each weight is cut to a whole 256th on its own, so the sum can fall below 256 and shift the
    // bins slightly. With a sum of 256, A = 0x6000 stays 24576 and lands in bin 298 * 24576 >> 16
    // = 111, and B = 0xB000 in bin 204.
    const int weightSum = int(wr * 256.0f) + int(wg * 256.0f) + int(wb * 256.0f);
    const auto binOf = [&](int v) { return (W * ((weightSum * v) >> 8)) >> 16; };
    const int a = binOf(A), b = binOf(B);
    ASSERT_GT(b - a, 10);

    const QRgb background = 0xFF202020u;
    const auto filled = [&](int x, int y) {
        const QRgb p = picture.pixel(x, y);
        // A filled column may show a grey that rises from left to right, or white. At x = 38 this
        // grey is 32, the same as the background, so a filled pixel could not be told apart there;
        // the columns used lie well away from it.
        const int m = std::min(255, int(float(x) / float(W) * 255.0f));
        return p == qRgb(m, m, m) || p == qRgb(255, 255, 255);
    };
    // Rows 3, 91 and 97 are odd and no grid rows: the grid cannot hide anything.
    for (int x : {a - 1, a, a + 1}) {
        EXPECT_TRUE(filled(x, 3)) << "A peak reaches the top at " << x;
        EXPECT_TRUE(filled(x, 97)) << x;
    }
    // H = 187 gives 187 - 93 = 94, so the rows tested are 91, just above the B peak, and 97, just
    // inside it.
    const int halfTop = H - int(0.5f * float(H)); // 2500 of 5000 samples
    for (int x : {b - 1, b, b + 1}) {
        EXPECT_EQ(picture.pixel(x, 3), background) << x;
        EXPECT_EQ(picture.pixel(x, halfTop - 3), background) << "B peak stays at half height at " << x;
        EXPECT_TRUE(filled(x, halfTop + 3)) << x;
    }
    // One column left of A, one between the peaks and one right of B; with bins 111 and 204 these
    // are 91, 158 and 225.
    for (int x : {a - 20, (a + b) / 2 + 1, b + 21})
        EXPECT_EQ(picture.pixel(x, 97), background) << "no samples at " << x;
}

TEST_F(HistogramDock, RenderWithoutImageIsNull)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    // Null data is answered with a null pixmap even though a size is given, and the label accepts
    // a null pixmap as having no picture.
    EXPECT_TRUE(dock.renderHistogram(nullptr, 10, 10).isNull());
    dock.setHistogramPixmap(QPixmap());
    EXPECT_TRUE(dock.histogramLabel()->pixmap().isNull());
}

} // namespace histogramdocktest
} // namespace
