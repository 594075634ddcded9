// The whole road offscreen: a synthetic three-exposure series written as
// 16-bit TIFFs, opened through the window, an operator chosen in the real
// operator dock, a post-processing chain made current, the result saved as
// a 16-bit TIFF; and a screenshot of the loaded window with its docks.
#include "tests/mainwindow/RecalcTestSupport.h"

#include "app/HDRProgressWindow.h"
#include "model/export/CResultSaver.h"
#include "docks/info/HDRExifDockwidget.h"

#include <FreeImage.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

namespace {
namespace recalc_end_to_end {

// A 16-bit RGB gradient scaled by `gain`, written as TIFF.
bool writeExposure(const QString &path, int w, int h, float gain)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bitmap)
        return false;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < w; ++x) {
            const float base = 4000.0f + 50000.0f * float(x) / float(w - 1);
            line[x].red = WORD(std::min(65535.0f, base * gain));
            line[x].green = WORD(std::min(65535.0f, (8000.0f + 40000.0f * float(y) / float(h - 1)) * gain));
            line[x].blue = WORD(std::min(65535.0f, 20000.0f * gain));
        }
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_DEFAULT) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

} // namespace recalc_end_to_end
} // namespace

using namespace recalc_end_to_end;

class RecalcEndToEnd : public RecalcTest
{
protected:
    // The three exposures in the test's own folder, then opened as a series.
    HDRMainWindow &openSeries()
    {
        HDRMainWindow &window = build();
        window.setGeometry(0, 0, 1920, 1080);
        window.show();
        QStringList paths;
        const float gains[3] = {0.25f, 0.5f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            const QString path = m_folder.path() + QStringLiteral("/belichtung_%1.tif").arg(i + 1);
            EXPECT_TRUE(writeExposure(path, 800, 600, gains[i]));
            paths << path;
        }
        // Loading three files into the one-exposure series ends with a
        // report the user acknowledges ("fortfahren"); the test's box
        // runner does the same.
        window.loadExposureLatitude(paths, true);
        EXPECT_EQ(m_iAcknowledgedErrors, 1);
        return window;
    }

    QTemporaryDir m_folder{TestSupport::testHome() + QStringLiteral("/recalc-XXXXXX")};
};

TEST_F(RecalcEndToEnd, OpenToneMapPostProcessAndSaveAs16BitTiff)
{
    ASSERT_TRUE(m_folder.isValid());
    HDRMainWindow &window = openSeries();
    CExposureSeries *series = window.m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->Count(), 1) << "the window's series keeps one exposure";
    EXPECT_EQ(series->m_iWidth, 800);
    EXPECT_FALSE(previewPixmap().isNull()) << "the opened series is on screen";
    EXPECT_EQ(m_iBoxes, 0) << "no question on the way";

    // The HDR stage: choose another tone-mapping operator in the operator dock.
    window.updateDockWidgets(eHDR);
    HDROperatorDockWidget *dock = operatorDock();
    const int before = dock->m_pOperatorList->currentRow();
    const int chosen = before == 0 ? 1 : 0;
    const qint64 pixmapBefore = previewPixmap().cacheKey();
    histogramDock()->setHistogramPixmap(QPixmap());
    clearResult();
    dock->m_pOperatorList->setCurrentRow(chosen);
    EXPECT_EQ(series->m_strOperatorKernel, dock->currentOperatorKernel());
    EXPECT_FALSE(series->m_strOperatorKernel.isEmpty());
    EXPECT_FALSE(resultIsCleared()) << "the series was merged again";
    EXPECT_NE(previewPixmap().cacheKey(), pixmapBefore) << "the preview shows the new result";
    EXPECT_FALSE(histogramPixmap().isNull()) << "the histogram was updated";
    const QImage merged = previewPixmap().toImage().convertToFormat(QImage::Format_RGB32);

    // One post-processing operator in a chain that becomes current.
    auto chain = std::make_unique<CPostProcessing>();
    addToneMapper(*chain, 0.8f);
    const qint64 histogramBefore = histogramPixmap().cacheKey();
    window.updatePostProcessing(chain.get(), nullptr);
    ASSERT_EQ(window.m_pCurrentPostProcessing, chain.get());
    const QImage processed = previewPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(processed.size(), merged.size());
    EXPECT_NE(processed, merged) << "the post-processed picture is shown";
    EXPECT_NE(histogramPixmap().cacheKey(), histogramBefore) << "the histogram follows";

    // Save the post-processed result as a 16-bit TIFF and read it back.
    int w = 0, h = 0;
    const unsigned short *picture = window.getPostProcessedImage(&w, &h);
    ASSERT_NE(picture, nullptr);
    const QString target = m_folder.path() + QStringLiteral("/ergebnis.tiff");
    CResultSaver saver;
    saver.SetSeries(series);
    ASSERT_EQ(saver.RenderResultForSave(target, picture, 100, false, nullptr, w, h, QString(), nullptr),
              ESaveResult::eSaved);
    FIBITMAP *saved = FreeImage_Load(FIF_TIFF, QFile::encodeName(target).constData(), TIFF_DEFAULT);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(saved), FIT_RGB16);
    EXPECT_EQ(int(FreeImage_GetWidth(saved)), w);
    EXPECT_EQ(int(FreeImage_GetHeight(saved)), h);
    // FreeImage's first scan line is the picture's bottom row.
    for (int row : {0, h / 2, h - 1}) {
        const auto *line = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(saved, h - 1 - row));
        for (int x : {0, w / 3, w - 1}) {
            const unsigned short *p = picture + (std::size_t(row) * w + x) * 3;
            EXPECT_EQ(line[x].red, p[0]) << row << ", " << x;
            EXPECT_EQ(line[x].green, p[1]) << row << ", " << x;
            EXPECT_EQ(line[x].blue, p[2]) << row << ", " << x;
        }
    }
    FreeImage_Unload(saved);
    window.m_pCurrentPostProcessing = nullptr;
}

TEST_F(RecalcEndToEnd, ScreenshotOfTheLoadedWindowWithItsDocks)
{
    ASSERT_TRUE(m_folder.isValid());
    HDRMainWindow &window = openSeries();
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    window.updateDockWidgets(eHDR);
    window.refreshPreview(false, true, false);
    // The EXIF and histogram docks float by default; docked they are part of
    // the window's picture.
    for (QDockWidget *side : {window.m_pExifDock, window.m_pHistogramDock}) {
        window.addDockWidget(Qt::RightDockWidgetArea, side);
        side->setFloating(false);
        side->show();
    }
    if (auto *exif = qobject_cast<HDRExifDockwidget *>(window.m_pExifDock))
        exif->setExposure(window.m_pExposureSeries->Master());
    window.updateHistogram();
    window.showInfoAct->setChecked(true);
    window.showInfoClicked();
    window.SetInfoDockText(QStringLiteral("<p>Informationen zur Belichtungsreihe</p>"));
    window.setGeometry(0, 0, 1920, 1080);
    QTest::qWait(50);
    QApplication::processEvents();
    for (QWidget *shown : {static_cast<QWidget *>(window.m_pExposureSeriesDock), static_cast<QWidget *>(window.m_pHDROperatorDock),
                           static_cast<QWidget *>(window.m_pExifDock), static_cast<QWidget *>(window.m_pHistogramDock),
                           static_cast<QWidget *>(window.m_pInfoDockWidget), window.m_pImagePreview})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();

    ASSERT_EQ(window.size(), QSize(1920, 1080));
    const QString path = m_folder.path() + QStringLiteral("/mainwindow-loaded-1920x1080.png");
    ASSERT_TRUE(window.grab().save(path, "PNG"));
    std::printf("Screenshot: %s\n", qPrintable(path));
    const QString keep = qEnvironmentVariable("VERDANE_SCREENSHOT_DIR");
    if (!keep.isEmpty())
        QFile::copy(path, keep + QStringLiteral("/mainwindow-loaded-1920x1080.png"));

    const QImage reread(path);
    ASSERT_FALSE(reread.isNull());
    EXPECT_EQ(reread.size(), QSize(1920, 1080));
    // The picture's gradient is in the shot: the preview's centre is not one flat colour.
    const QRect area(window.m_pImagePreview->mapTo(&window, QPoint(0, 0)), window.m_pImagePreview->size());
    const QPoint centre = area.center();
    EXPECT_NE(reread.pixel(centre.x() - 60, centre.y()), reread.pixel(centre.x() + 60, centre.y()));
}
