// The photographer's main road through the real window, offscreen: open a
// 3000 x 2000 16-bit picture, choose a look among the preset tiles, tune it
// and save a 16-bit TIFF. The saved pixels are those of the chosen chain run
// on the merged image. The first test takes only what a user reaches; the
// others say which hidden way in they take.
#include "postprocessing/CLUTDatabase.h"
#include "gui/GUIComboBox.h"
#include "gui/HDRSlider.h"
#include "tests/mainwindow/LUTFileSupport.h"
#include "tests/mainwindow/PresetFileSupport.h"
#include "tests/mainwindow/RecalcTestSupport.h"

#include "windows/crop/CCropSections.h"
#include "windows/crop/CCropWindow.h"
#include "docks/info/HDRExposureLabel.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"

#include <FreeImage.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <vector>

namespace {
namespace main_road {

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

// The pixel the test picture holds at (x, y): red across, green down, blue
// in stripes, so that a wrong row or column shows.
void sourcePixel(int x, int y, unsigned short out[3])
{
    out[0] = static_cast<unsigned short>(2000 + (50000LL * x) / (kWidth - 1));
    out[1] = static_cast<unsigned short>(3000 + (40000LL * y) / (kHeight - 1));
    out[2] = static_cast<unsigned short>(((x / 40 + y / 40) % 2) ? 30000 : 9000);
}

bool writePicture(const QString &path)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    if (!bitmap)
        return false;
    for (int y = 0; y < kHeight; ++y) {
        // FreeImage's first scan line is the picture's bottom row.
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        for (int x = 0; x < kWidth; ++x) {
            unsigned short p[3];
            sourcePixel(x, y, p);
            line[x].red = p[0];
            line[x].green = p[1];
            line[x].blue = p[2];
        }
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_DEFAULT) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

// The saved file's pixels top row first; empty when it is no 16-bit RGB file.
std::vector<unsigned short> readPicture(const QString &path, int *width, int *height)
{
    std::vector<unsigned short> pixels;
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), TIFF_DEFAULT);
    if (!bitmap)
        return pixels;
    *width = int(FreeImage_GetWidth(bitmap));
    *height = int(FreeImage_GetHeight(bitmap));
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        pixels.resize(std::size_t(*width) * *height * 3);
        for (int y = 0; y < *height; ++y) {
            const auto *line = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, *height - 1 - y));
            for (int x = 0; x < *width; ++x) {
                unsigned short *p = &pixels[(std::size_t(y) * *width + x) * 3];
                p[0] = line[x].red;
                p[1] = line[x].green;
                p[2] = line[x].blue;
            }
        }
    }
    FreeImage_Unload(bitmap);
    return pixels;
}

} // namespace main_road
} // namespace

using namespace main_road;

class MainRoadTest : public RecalcTest
{
protected:
    void SetUp() override
    {
        RecalcTest::SetUp();
        // Two looks: the plain "Test" preset and a brightening one.
        preset_files::writeExposurePreset(settingsFolder() + QStringLiteral("verdanepp_v2_x_bright.ini"),
                                          QStringLiteral("Hell"), 0.8f);
    }
    void TearDown() override
    {
        HDRMainWindow::SetSaveFileDialog({});
        HDRMainWindow::SetOpenFilesDialog({});
        QDir(LUTDatabase::Folder()).removeRecursively();
        if (m_pWindow)
            m_pWindow->m_pCurrentPostProcessing = nullptr;
        RecalcTest::TearDown();
    }

    HDRPresetsDockWidget *presetsDock() const
    {
        return qobject_cast<HDRPresetsDockWidget *>(m_pWindow->m_pPresetsDockWidget);
    }
    HDRPostProcessingDockWidget *expertDock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
    void expectStage(bool hdr) const
    {
        HDRMainWindow &w = *m_pWindow;
        EXPECT_EQ(w.m_pExposureSeriesDock->isVisible(), hdr);
        EXPECT_EQ(w.m_pHDROperatorDock->isVisible(), hdr);
        EXPECT_EQ(w.m_pPresetsDockWidget->isVisible(), !hdr);
        EXPECT_EQ(w.m_pPostProcessingDockWidget->isVisible(), !hdr);
        EXPECT_EQ(w.postProcessingAct->isChecked(), !hdr);
    }
    std::vector<unsigned short> firstBuffer() const
    {
        const QSize size = getPreviewBufferSize(false);
        const unsigned short *buffer = getPreviewBuffer(false);
        return buffer ? std::vector<unsigned short>(buffer, buffer + std::size_t(size.width()) * size.height() * 3)
                      : std::vector<unsigned short>();
    }

    // The picture just opened shows in the presets stage with the first of
    // the two looks; a click on the second tile makes its chain the current.
    void chooseTheSecondLook(HDRMainWindow &window, HDRPresetGroupBox **tile)
    {
        CExposureSeries *series = window.m_pExposureSeries;
        ASSERT_NE(series, nullptr);
        ASSERT_EQ(series->m_iWidth, kWidth);
        ASSERT_EQ(series->m_iHeight, kHeight);
        expectStage(false);
        HDRPresetsDockWidget *presets = presetsDock();
        ASSERT_EQ(presets->GetPresetCount(), 2);
        EXPECT_EQ(window.m_pCurrentPostProcessing, presets->GetPresetGroupBox(0)->GetPostProcessing());

        // The second tile.
        *tile = presets->GetPresetGroupBox(1);
        CPostProcessing *chain = (*tile)->GetPostProcessing();
        QTest::mouseClick((*tile)->GetLabel(), Qt::LeftButton);
        ASSERT_EQ(window.m_pCurrentPostProcessing, chain);
    }
    // File > save result image as a 16-bit TIFF: the crop window the options
    // show first is confirmed without a crop, and the question about the
    // preview size is answered "Ja", so the full picture is written.
    void saveThroughTheMenu(HDRMainWindow &window, const QString &target)
    {
        HDRMainWindow::SetSaveFileDialog([&](QWidget *, const QString &, const QString &, const QString &,
                                             QString *filter) {
            *filter = QStringLiteral("TIFF 16-Bit (*.tiff)");
            return target;
        });
        m_boxTexts.clear();
        m_answer = QStringLiteral("Ja");
        answerBoxes();
        auto *crop = window.findChild<CCropWindow *>(QStringLiteral("crop_window"));
        ASSERT_NE(crop, nullptr);
        bool cropShown = false;
        QTimer::singleShot(0, crop, [&] {
            cropShown = crop->isVisible();
            crop->BottomControls()->SaveButton()->click();
        });
        ASSERT_TRUE(window.fileMenu->actions().contains(window.saveResultImageAct));
        window.saveResultImageAct->trigger();
        GUI::SetModalRunner({});
        EXPECT_TRUE(cropShown);
        EXPECT_EQ(m_boxTexts.size(), 1);
        EXPECT_EQ(m_iBoxes, 0) << "every box was answered";
        EXPECT_TRUE(getApplicationSettings()->m_bPreviewMode) << "preview mode comes back after the write";
    }
    // The saved file holds the picture at its full size with the pixels of
    // the chain run on the merged full image, and differs from the input.
    void expectTheChainsRunWasSaved(CExposureSeries *series, CPostProcessing *chain, const QString &target)
    {
        int w = 0, h = 0;
        const std::vector<unsigned short> saved = readPicture(target, &w, &h);
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        ASSERT_EQ(saved.size(), std::size_t(kWidth) * kHeight * 3);

        ASSERT_NE(series->m_pImage, nullptr);
        ASSERT_TRUE(scalePreviewBuffer(series->m_pImage, QSize(kWidth, kHeight), QSize(kWidth, kHeight), false));
        chain->SetExposureSeries(series);
        chain->Process(kWidth, kHeight, false);
        ASSERT_EQ(getPreviewBufferSize(false), QSize(kWidth, kHeight));
        const std::vector<unsigned short> expected = firstBuffer();
        ASSERT_EQ(expected.size(), saved.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < saved.size(); ++i)
            differing += saved[i] != expected[i];
        EXPECT_EQ(differing, 0u) << "saved pixels equal the chain's run on the merged image";

        std::size_t changed = 0;
        for (int y = 0; y < kHeight; y += 7)
            for (int x = 0; x < kWidth; x += 7) {
                unsigned short p[3];
                sourcePixel(x, y, p);
                const unsigned short *s = &saved[(std::size_t(y) * kWidth + x) * 3];
                changed += s[0] != p[0] || s[1] != p[1] || s[2] != p[2];
            }
        EXPECT_GT(changed, 0u) << "the saved result differs from the input";
    }

    QTemporaryDir m_folder{TestSupport::testHome() + QStringLiteral("/road-XXXXXX")};
};

// The main road with only what a user reaches: the open command and its
// dialog, a click on a look's tile, a LUT from the database chosen with the
// keyboard and its intensity slider moved with the keyboard, and the save
// command through the crop window and the size question.
TEST_F(MainRoadTest, OpenChooseALookTuneItWithADatabaseLUTAndSave)
{
    ASSERT_TRUE(m_folder.isValid());
    const QString input = m_folder.path() + QStringLiteral("/bild.tif");
    ASSERT_TRUE(writePicture(input));
    ASSERT_TRUE(lut_files::writeLUTFile(LUTDatabase::Folder() + QStringLiteral("Negative.cube"),
                                        lut_files::negativeCube()));
    HDRMainWindow::SetOpenFilesDialog(
        [&](QWidget *, const QString &, const QString &, const QString &, QString *, bool) {
            return QStringList{input};
        });
    HDRMainWindow &window = build();
    window.setGeometry(0, 0, 1920, 1080);
    window.show();

    // File > open a single picture: the presets stage, the first look applied.
    ASSERT_TRUE(window.fileMenu->actions().contains(window.loadImageAct));
    window.loadImageAct->trigger();
    QApplication::processEvents();
    HDRPresetGroupBox *tile = nullptr;
    ASSERT_NO_FATAL_FAILURE(chooseTheSecondLook(window, &tile));
    CExposureSeries *series = window.m_pExposureSeries;
    CPostProcessing *chain = tile->GetPostProcessing();
    const std::vector<unsigned short> withLook = firstBuffer();

    // The LUT database's entry, chosen in the dock's combo with the keyboard.
    HDRPostProcessingDockWidget *dock = expertDock();
    GUI::CComboBox *combo = dock->m_pLUTComboBox;
    ASSERT_TRUE(combo->isVisible());
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_End);
    ASSERT_EQ(combo->currentText(), QStringLiteral("Negative"));
    const std::vector<unsigned short> withLUT = firstBuffer();
    ASSERT_EQ(withLUT.size(), withLook.size());
    EXPECT_NE(withLUT, withLook) << "the LUT changes the preview";

    // Its intensity lowered with the keyboard.
    HDRSlider *intensity = dock->m_pLUTIntensitySlider;
    ASSERT_TRUE(intensity->isVisible());
    QSlider *slider = intensity->getSlider();
    const int before = slider->value();
    slider->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(slider, Qt::Key_Left);
        QTest::qWait(110); // the slider drops keys that come closer than 100 ms
    }
    ASSERT_LT(slider->value(), before);
    const std::vector<unsigned short> tuned = firstBuffer();
    EXPECT_NE(tuned, withLUT) << "the slider ran the chain again";
    EXPECT_EQ(window.m_pCurrentPostProcessing, chain);

    const QString target = m_folder.path() + QStringLiteral("/ergebnis.tiff");
    saveThroughTheMenu(window, target);
    expectTheChainsRunWasSaved(series, chain, target);
}

// The same road through two ways in that no user has: the hidden "Experte"
// button opens the operator catalogues for the fine-tuning, and the HDR
// stage is reached by showing its operator dock by hand.
TEST_F(MainRoadTest, ThroughTheHiddenExpertButtonAndTheHDRDockShownByHandTuneALookSwitchTheOperatorAndSave)
{
    ASSERT_TRUE(m_folder.isValid());
    const QString input = m_folder.path() + QStringLiteral("/bild.tif");
    ASSERT_TRUE(writePicture(input));
    HDRMainWindow &window = build();
    window.setGeometry(0, 0, 1920, 1080);
    window.show();

    // Open: the presets stage with its two docks, the first look applied.
    window.loadImage(input, true);
    QApplication::processEvents();
    HDRPresetGroupBox *tile = nullptr;
    ASSERT_NO_FATAL_FAILURE(chooseTheSecondLook(window, &tile));
    CExposureSeries *series = window.m_pExposureSeries;
    HDRPresetsDockWidget *presets = presetsDock();
    CPostProcessing *chain = tile->GetPostProcessing();
    ASSERT_EQ(chain->m_Operators.size(), 1);
    const std::vector<unsigned short> withLook = firstBuffer();

    // The expert dock: add the exposure operator and move its first slider.
    HDRPostProcessingDockWidget *expert = expertDock();
    ASSERT_EQ(expert->CurrentChain(), chain);
    expert->m_pExpertModeButton->click();
    expert->resize(expert->width(), 1200);
    QApplication::processEvents();
    QListWidget *list = expert->m_pPostProcessList;
    const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("Belichtungswert"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(chain->m_Operators.size(), 2);
    EXPECT_EQ(chain->m_Operators[1].m_strKernel, QStringLiteral("MP_calcPixelExposureValue"));
    const SOperatorPage &page = expert->Page(expert->GetOperatorIndexOfRow(expert->m_pStackList->currentRow()));
    ASSERT_FALSE(page.Sliders.isEmpty());
    _QSlider *slider = page.Sliders.at(0)->getSlider();
    const float rowBefore = chain->m_Operators[1].m_Rows[0].pfValues[0];
    slider->setValue(slider->value() + (slider->maximum() - slider->value()) / 2);
    EXPECT_NE(chain->m_Operators[1].m_Rows[0].pfValues[0], rowBefore) << "the slider writes the chain";
    const std::vector<unsigned short> tuned = firstBuffer();
    EXPECT_NE(tuned, withLook) << "the slider move ran the chain again";
    EXPECT_FALSE(presets->isHidden());

    // The HDR stage comes up with its operator dock; another operator there.
    window.m_pHDROperatorDock->show();
    QApplication::processEvents();
    expectStage(true);
    HDROperatorDockWidget *operators = operatorDock();
    const int row = operators->m_pOperatorList->currentRow();
    operators->m_pOperatorList->setCurrentRow(row == 0 ? 1 : 0);
    EXPECT_EQ(series->m_strOperatorKernel, operators->currentOperatorKernel());
    expectStage(true);

    // Back to the looks: the chosen chain with its new operator, on screen.
    window.postProcessingAct->trigger();
    QApplication::processEvents();
    expectStage(false);
    EXPECT_EQ(window.m_pCurrentPostProcessing, chain);
    EXPECT_EQ(presets->GetHighlightedPreset(), tile);
    ASSERT_EQ(chain->m_Operators.size(), 2);
    EXPECT_EQ(firstBuffer(), tuned) << "the preview shows the tuned look again";
    const QImage shown = previewPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expectedShown =
        createPreviewBufferPixmap(false, false).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == expectedShown) << "the preview shows the post-processed picture, not the merge";

    const QString target = m_folder.path() + QStringLiteral("/ergebnis.tiff");
    saveThroughTheMenu(window, target);
    expectTheChainsRunWasSaved(series, chain, target);
}

// An opened picture enters the presets stage showing the chosen look's
// result and that result's histogram, not the merge's.
TEST_F(MainRoadTest, AnOpenedPictureShowsTheLooksResultAndItsHistogram)
{
    ASSERT_TRUE(m_folder.isValid());
    const QString input = m_folder.path() + QStringLiteral("/mittel.tif");
    const int w = 640, h = 520;
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < w; ++x) {
            line[x].red = WORD(3000 + x * 90);
            line[x].green = WORD(2000 + y * 110);
            line[x].blue = WORD(((x / 16 + y / 16) % 2) ? 40000 : 8000);
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(input).constData(), TIFF_DEFAULT));
    FreeImage_Unload(bitmap);
    const auto rgb = [](const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_RGB32); };
    // Both looks brighten, so that the first one's result differs from the merge.
    preset_files::writeExposurePreset(settingsFolder() + QStringLiteral("verdanepp_v2_test.ini"),
                                      QStringLiteral("Test"), 0.7f);
    HDRMainWindow &window = build();
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    window.loadImage(input, true);
    QApplication::processEvents();
    ASSERT_NE(window.m_pExposureSeries, nullptr);
    ASSERT_NE(window.m_pCurrentPostProcessing, nullptr);
    expectStage(false);
    const QImage shown = rgb(previewPixmap());
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown == rgb(createPreviewBufferPixmap(false, false)));
    const QSize label = histogramDock()->histogramSize();
    const QImage chainHistogram =
        createPreviewBufferHistogramPixmap(label.width(), label.height(), true, true, true, true, false).toImage();
    ASSERT_FALSE(chainHistogram.isNull());
    EXPECT_TRUE(histogramPixmap().toImage() == chainHistogram);
    ASSERT_FALSE(window.m_pCurrentPostProcessing->m_Operators.isEmpty());
    EXPECT_FALSE(shown == rgb(window.m_pExposureSeries->GetPixmap(-1, -1))) << "the look changes the picture";
}

// The commands that switch the workflow stages: a picture opens in the
// presets stage; working in the expert dock's lists switches to the
// post-processing stage; "Tonemapping/Post-Processing" in the edit menu and
// in the tool bar brings the presets stage back and stays checked.
TEST_F(MainRoadTest, TheStageCommandsSwitchBackFromThePostProcessingStageEnteredThroughTheHiddenExpertLists)
{
    ASSERT_TRUE(m_folder.isValid());
    const QString input = m_folder.path() + QStringLiteral("/klein.tif");
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, 120, 80);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(input).constData(), TIFF_DEFAULT));
    FreeImage_Unload(bitmap);
    HDRMainWindow &window = build();
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    window.loadImage(input, true);
    QApplication::processEvents();
    HDRPostProcessingDockWidget *expert = expertDock();
    const auto stage = [&] {
        expectStage(false);
        const bool presets = presetsDock()->windowTitle().startsWith(QLatin1String(">> "));
        const bool post = expert->windowTitle().startsWith(QLatin1String(">> "));
        EXPECT_NE(presets, post) << "one dock of the pair is in info mode";
        return presets ? ePRESETS : ePOSTPROCESSING;
    };
    EXPECT_EQ(stage(), ePRESETS);

    expert->m_pExpertModeButton->click();
    QApplication::processEvents();
    QListWidget *list = expert->m_pPostProcessList;
    ASSERT_GT(list->count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(stage(), ePOSTPROCESSING);

    ASSERT_TRUE(window.editMenu->actions().contains(window.postProcessingAct));
    window.postProcessingAct->trigger(); // the edit menu's entry
    EXPECT_EQ(stage(), ePRESETS);
    EXPECT_TRUE(window.postProcessingAct->isChecked()) << "the user cannot switch it off";

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(stage(), ePOSTPROCESSING);
    QWidget *button = window.m_pToolBar->widgetForAction(window.postProcessingAct);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(stage(), ePRESETS);
    EXPECT_TRUE(window.postProcessingAct->isChecked());
}
