// The selective painter's composite page inside the running main window:
// opened from the post-processing dock, a picture file loaded into the first
// composite slot through the main window's file dialog and image loader,
// and the chain's output showing the picture where the mask was painted.
#include "tests/mainwindow/RecalcTestSupport.h"
#include "windows/textures/CUserTextures.h"
#include "windows/painter/CSePa_Thumbnails.h"
#include "windows/painter/CSePa_CentralControls.h"
#include "windows/painter/CSePa_CompositePage.h"
#include "windows/painter/CSePa_TypeControlStack.h"
#include "windows/painter/CSePa_Widgets.h"
#include "model/painter/CSelectivePainterModel.h"
#include "mainwindow/SelectivePainterLink.h"
#include "windows/painter/CSelectivePainter.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include <QComboBox>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

namespace {
namespace sp_pages_flow {

// Takes the painter's composite page from a painted mask to a picture in the chain's output, and
// its texture selector from a file on disk to the file's deletion. The first test opens the dialog
// from the dock, paints, loads a picture through a replaced file dialog and then compares output
// pixels inside and outside the stroke. The second works on the selector without opening the
// dialog. The replaced file dialog is state shared by the whole program, so the fixture takes it
// back after a test.
class SelectivePainterPagesFlow : public RecalcTest
{
protected:
    void TearDown() override
    {
        // The installed function refers to local variables of the test body, which are gone by
        // now. It is removed before the base class takes the window down.
        HDRMainWindow::SetOpenFilesDialog({});
        RecalcTest::TearDown();
    }
    HDRPostProcessingDockWidget *dock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
};

// The stroke has to come before the picture, because the page takes a picture for a painted mask.
// The output is read after the dialog has closed.
TEST_F(SelectivePainterPagesFlow, APictureInTheFirstCompositeSlotShowsInTheChainsOutput)
{
    HDRMainWindow &window = buildWithSeries();
    auto *painter = qobject_cast<CSelectivePainter *>(window.m_pSelectivePainter);
    ASSERT_NE(painter, nullptr);
    auto chain = std::make_unique<CPostProcessing>();
    chain->m_bForceUpdate = true;
    window.m_pCurrentPostProcessing = chain.get();
    dock()->SetPostProcessing(chain.get());
    window.updatePostProcessing(chain.get(), nullptr);
    int w = 0, h = 0;
    const std::vector<unsigned short> before = postProcessed(&w, &h);
    ASSERT_GT(w, 0);

    // A pure red picture of another size than the image.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("red.png"));
    // 200 x 100 differs from the series' image, so the test can tell the remembered file size from
    // the size of the scaled copy.
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(picture));
    int asked = 0;
    // Stands in for the user's choice and counts the requests, so that one click on the thumbnail
    // can be shown to ask exactly once.
    HDRMainWindow::SetOpenFilesDialog([&](QWidget *, const QString &, const QString &, const QString &, QString *,
                                          bool) {
        ++asked;
        return QStringList{picture};
    });

    bool ran = false;
    whenShown(painter, [&] {
        ran = true;
        // The composite type's button, as the user presses it.
        QPushButton *composite = painter->MaskControls()->TypeButton(eMT_COMPOSITE);
        ASSERT_TRUE(composite->isVisible());
        QTest::mouseClick(composite, Qt::LeftButton);
        ASSERT_EQ(painter->MaskControls()->CurrentType(), int(eMT_COMPOSITE));
        // Paint a broad stroke across the middle on the first composite mask.
        painter->PaintControls()->ModeButton(0)->click();
        painter->PaintControls()->Slider(CSePa_PaintControls::eOpacity)->setValue(100);
        painter->PaintControls()->Slider(CSePa_PaintControls::eEdgeDetect)->setValue(0);
        CSePa_Image *view = painter->View();
        const QRect r = view->DisplayRect();
        ASSERT_FALSE(r.isEmpty());
        const QPoint a(r.left() + r.width() / 4, r.center().y()), b(r.left() + 3 * r.width() / 4, r.center().y());
        sendMouse(view, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 20; ++i)
            sendMouse(view, QEvent::MouseMove, a + (b - a) * i / 20, Qt::NoButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
        // One reject here leaves the painting state and keeps the dialog open, since the page is
        // still to be used.
        painter->reject(); // stops painting

        // The painted mask is active: its page shows and takes the picture.
        CSePa_TypeControlStack *pages = painter->TypeControls();
        // The stack has one page in front of those for the mask types, hence the offset of 1 from
        // the type's number.
        EXPECT_EQ(pages->currentIndex(), 1 + eMT_COMPOSITE);
        CSePa_CompositePage *page = pages->CompositePage();
        ASSERT_TRUE(page->Thumbnail()->isEnabled());
        page->Thumbnail()->click();
        EXPECT_EQ(asked, 1);
        CSelectivePainterModel *model = SelectivePainterLink::model();
        ASSERT_NE(model, nullptr);
        // The first composite mask has number 100 while its picture is image 0: mask numbers and
        // image indices count from different starts.
        const SSePa_MaskParam &param = model->Masks().GetParam(CSePa_MaskDescription(eMT_COMPOSITE, 100));
        EXPECT_EQ(param.strCOM_ImagePath, picture);
        EXPECT_EQ(param.iCOM_OriginalWidth, 200) << "the file's own size";
        EXPECT_EQ(param.iCOM_OriginalHeight, 100);
        EXPECT_EQ(model->Images().GetImage(0).GetSize(), model->Masks().GetSize()) << "scaled to the painter's image";
        EXPECT_EQ(page->Thumbnail()->DisplayMode(), CSePa_Thumbnail::eImage);
        EXPECT_TRUE(page->FlipXButton()->isEnabled());

        // The texture selector keeps the dialog open on Escape's reject.
        painter->CentralControls()->OnOpenSelector(-1);
        painter->reject();
        EXPECT_TRUE(painter->isVisible());
        painter->CentralControls()->OnCloseCentralControls();
        painter->reject(); // closes
    });
    dock()->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(ran);

    const std::vector<unsigned short> after = postProcessed(&w, &h);
    // First channel of the middle pixel; adding 1 gives the second. For a preview of 160 x 120 the
    // index would be (60 * 160 + 80) * 3 = 29040.
    const std::size_t centre = (std::size_t(h / 2) * w + w / 2) * 3;
    // Pixel (2, 2), far from the stroke, which starts a quarter of the way in at mid-height. It
    // must stay exactly as it was, which shows that the picture is confined to the mask.
    const std::size_t corner = (std::size_t(2) * w + 2) * 3;
    EXPECT_GT(int(after[centre]), int(after[centre + 1]) + 10000) << "the red picture under the stroke";
    EXPECT_NE(after[centre + 1], before[centre + 1]);
    EXPECT_EQ(after[corner], before[corner]);
    EXPECT_EQ(after[corner + 1], before[corner + 1]);

    window.m_pCurrentPostProcessing = nullptr;
    dock()->SetPostProcessing(nullptr);
}

// Follows one texture slot from an existing file to an empty slot. The file is written first and
// the window told to reload, then the selector is asked about that slot and its neighbour.
TEST_F(SelectivePainterPagesFlow, TheTextureSelectorSeesAndDeletesTheUsersTextureFiles)
{
    HDRMainWindow &window = buildWithSeries();
    auto *painter = qobject_cast<CSelectivePainter *>(window.m_pSelectivePainter);
    ASSERT_NE(painter, nullptr);
    // A user texture file for slot 803 (thumbnail 3).
    const QString file = UserTextures::SlotFilePath(window.getUserDataFolder(), 803);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    {
        // The inner block ends the life of the QFile, which closes it and writes out its buffer.
        // The reload below then finds the full length on disk.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(int(UserTextures::kFileBytes), '\x40'));
    }
    window.reloadUserTextures();
    CSePa_Selector *selector = painter->CentralControls()->Selector();
    painter->CentralControls()->OnOpenSelector(803);
    EXPECT_TRUE(selector->IsAnySlotOccupied());
    EXPECT_TRUE(selector->Thumbnail(3)->Data().bExists);
    // The neighbouring thumbnail must stay empty, so the file was matched to its own slot and not
    // to the selector as a whole.
    EXPECT_FALSE(selector->Thumbnail(4)->Data().bExists);
    EXPECT_FALSE(selector->Thumbnail(3)->icon().isNull()) << "the slot's texture is drawn";

    // Deleting has to reach the disk and the selector alike. This was the one occupied slot, so
    // afterwards no slot may count as occupied.
    selector->OnTextureDelete(3);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(selector->Thumbnail(3)->Data().bExists);
    EXPECT_FALSE(selector->IsAnySlotOccupied());
    painter->CentralControls()->OnCloseCentralControls();
}

} // namespace sp_pages_flow
} // namespace
