// The crop window across pictures of different shapes in one session: a
// picture that opens is cropped by its own shape, never by the shape of the
// picture before it, and a crop the user never drew never shrinks the result.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposureSeries.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/crop/CCropSections.h"
#include "windows/crop/CCropWindow.h"
#include "windows/crop/CScaleAndSaveWindow.h"
#include "gui/GUIComboBox.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QTimer>

namespace {
namespace crop_across_pictures_test {

bool writeTiff16(const QString &path, int w, int h)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x) {
            line[x].red = WORD(1000 + x * 50);
            line[x].green = WORD(2000 + y * 70);
            line[x].blue = WORD(30000 + (x + y) * 20);
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

class CropAcrossPicturesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_images.isValid());
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &, const QString &, const QString &, QString *) { return m_saveAnswer; });
        m_answer = QStringLiteral("Nein");
        answerBoxes();
    }

    void TearDown() override
    {
        m_pWindow.reset();
        HDRMainWindow::SetSaveFileDialog({});
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    QString picture(const QString &name, int w, int h)
    {
        const QString path = m_images.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(writeTiff16(path, w, h)) << path.toStdString();
        return path;
    }

    QTemporaryDir m_images;
    QString m_saveAnswer;
};

struct SSaved {
    int width = 0, height = 0;          // the written file
    QString status;                     // the crop window's size line
    int scaleWidth = 0, scaleHeight = 0; // the scale-and-save window's size
    QString aspect;                     // the aspect preset shown
};

// Saves the result through the crop window: looks at the scale-and-save
// window, goes back, and presses "Speichern" without drawing any crop.
SSaved saveThroughCropWindow(HDRMainWindow &w, const QString &target, QString &saveAnswer)
{
    SSaved saved;
    auto *crop = w.findChild<CCropWindow *>(QStringLiteral("crop_window"));
    EXPECT_NE(crop, nullptr);
    if (!crop)
        return saved;
    saveAnswer = target;
    bool opened = false;
    QTimer::singleShot(0, crop, [&] {
        opened = crop->isVisible();
        saved.status = crop->StatusLabel()->text();
        saved.aspect = crop->TopControls()->AspectCombo()->currentText();
        CScaleAndSaveWindow *scale = crop->ScaleAndSaveWindow();
        QTimer::singleShot(0, scale, [&] {
            saved.scaleWidth = scale->WidthBox()->value();
            saved.scaleHeight = scale->HeightBox()->value();
            scale->BackButton()->click();
        });
        crop->BottomControls()->ScaleAndSaveButton()->click();
        crop->BottomControls()->SaveButton()->click();
    });
    w.saveResultImage();
    EXPECT_TRUE(opened) << "the crop window opens before the save";
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(target).constData(), 0);
    if (b) {
        saved.width = int(FreeImage_GetWidth(b));
        saved.height = int(FreeImage_GetHeight(b));
        FreeImage_Unload(b);
    }
    return saved;
}

TEST_F(CropAcrossPicturesTest, EveryPictureIsSavedAtItsFullSizeWhateverShapeCameBefore)
{
    struct SPicture {
        int w, h;
    };
    // 3:2 then 16:10 (and back); a picture too small to crop, then a photo;
    // a portrait after a landscape.
    const std::vector<std::vector<SPicture>> sessions = {
        {{960, 640}, {960, 600}, {900, 600}},
        {{1, 1}, {960, 600}},
        {{960, 600}, {600, 900}},
    };
    int n = 0;
    for (const auto &session : sessions) {
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        HDRMainWindow &w = build();
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        w.show();
        ASSERT_TRUE(g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->isChecked());
        for (const SPicture &p : session) {
            const QString name = QStringLiteral("p%1.tif").arg(++n);
            if (w.m_pExposureSeries)
                w.setProjectModified(true); // answered "Nein"
            w.loadImage(picture(name, p.w, p.h), true);
            ASSERT_NE(w.m_pExposureSeries, nullptr);
            // The full size (a picture below the smallest working size is
            // enlarged on loading).
            const int fw = w.m_pExposureSeries->m_iWidth, fh = w.m_pExposureSeries->m_iHeight;
            if (p.w > 1) {
                ASSERT_EQ(fw, p.w);
            }
            w.m_pPostProcessingDockWidget->show();
            const SSaved saved =
                saveThroughCropWindow(w, m_images.path() + QStringLiteral("/saved_") + name, m_saveAnswer);
            const QString size = QStringLiteral("%1 x %2").arg(fw).arg(fh);
            EXPECT_EQ(saved.width, fw) << size.toStdString() << ", aspect " << saved.aspect.toStdString();
            EXPECT_EQ(saved.height, fh) << size.toStdString();
            EXPECT_TRUE(saved.status.startsWith(size + QStringLiteral("  Pixel")))
                << saved.status.toStdString() << " for " << size.toStdString();
            EXPECT_EQ(saved.scaleWidth, fw) << size.toStdString();
            EXPECT_EQ(saved.scaleHeight, fh) << size.toStdString();
        }
    }
}

} // namespace crop_across_pictures_test
} // namespace
