// Printing the result (to a PDF file behind the dialog seam) and copying the
// preview's picture to the clipboard, driven through the real main window.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "mainwindow/CResultPrinting.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"

#include <FreeImage.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {
namespace print_clipboard_test {

// Writes a 16-bit colour gradient in which neighbouring pixels differ. The values must fit into 16
// bits: red allows x up to 161 and green y up to 127. The largest picture used here, 96 x 64,
// peaks at 39000 in red. Returns false if the bitmap cannot be allocated or saved.
bool writeTiff16(const QString &path, int w, int h)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x) {
            line[x].red = WORD(1000 + x * 400);
            line[x].green = WORD(2000 + y * 500);
            line[x].blue = WORD(30000 + (x + y) * 50);
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    // The bitmap is released whether or not saving succeeded, which is why the result is kept in a
    // variable first.
    FreeImage_Unload(b);
    return ok;
}

TEST(PrintPlacement, NinetyPercentOfTheLargestFitCentredKeepingTheAspectRatio)
{
    struct Case {
        QSize picture;
        QRectF page;
        QRectF expected;
    };
    // The first case in numbers: 3000 x 2000 fits the page at 1000 x 666.7, 90 percent of that is
    // 900 x 600, and centring leaves 50 at the left and 100 at the top. In the second, the page's
    // own offset is added: 10 + 30 = 40 and 20 + 230 = 250.
    const Case cases[] = {
        // Wide picture on a wide page: the width decides.
        {QSize(3000, 2000), QRectF(0, 0, 1000, 800), QRectF(50, 100, 900, 600)},
        // Square picture on a portrait page, page not at the origin.
        {QSize(2000, 2000), QRectF(10, 20, 600, 1000), QRectF(40, 250, 540, 540)},
        // A 1 x 1 picture fills 90 percent of the shorter side.
        {QSize(1, 1), QRectF(0, 0, 200, 100), QRectF(55, 5, 90, 90)},
        // Nothing to place.
        {QSize(0, 10), QRectF(0, 0, 100, 100), QRectF()},
        {QSize(10, 10), QRectF(0, 0, 0, 100), QRectF()},
    };
    for (const Case &c : cases) {
        const QRectF r = Helper::PrintPlacement(c.picture, c.page);
        EXPECT_DOUBLE_EQ(r.left(), c.expected.left());
        EXPECT_DOUBLE_EQ(r.top(), c.expected.top());
        EXPECT_DOUBLE_EQ(r.width(), c.expected.width());
        EXPECT_DOUBLE_EQ(r.height(), c.expected.height());
    }
    // An awkward ratio at a real printer resolution: the aspect ratio holds
    // within one device pixel, which whole half-inch units could not give.
    const QRectF odd = Helper::PrintPlacement(QSize(4999, 1237), QRectF(0, 0, 9917, 14033));
    // Width decides here: 90 percent of 9917 is 8925.3, which calls for a height of about 2208.6.
    EXPECT_NEAR(odd.height(), odd.width() * 1237.0 / 4999.0, 1.0);
    // Landscape needs a picture strictly wider than high, so a square one is printed in portrait.
    EXPECT_TRUE(Helper::PrintLandscape(3000, 2000));
    EXPECT_FALSE(Helper::PrintLandscape(2000, 2000));
    EXPECT_FALSE(Helper::PrintLandscape(2000, 3000));
}

class PrintClipboardTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // The print dialog is accepted with a PDF file as its printer; boxes
        // keep their texts and are closed.
        GUI::SetModalRunner([this](QDialog &dialog) {
            if (auto *print = qobject_cast<QPrintDialog *>(&dialog)) {
                ++m_iPrintDialogs;
                QPrinter *printer = print->printer();
                // The orientation is read before the dialog is accepted or rejected, so it is the
                // one the program preset from the picture and not a choice of the dialog.
                m_bLandscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
                if (!m_bAcceptPrint) {
                    dialog.reject();
                    return int(QDialog::Rejected);
                }
                // The dialog writes its own choices into the printer when
                // accepted; the PDF file is chosen after that.
                dialog.accept();
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(m_pdf);
                return int(QDialog::Accepted);
            }
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                m_boxTexts << box->text();
            dialog.reject();
            return int(QDialog::Rejected);
        });
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
    }

    void TearDown() override
    {
        // The window goes first, while the progress option reader is still in place, and the base
        // class cleans up last.
        m_pWindow.reset();
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    HDRMainWindow &loaded(int w, int h)
    {
        HDRMainWindow &window = build();
        // Set again because building the window may install a reader of its own, and a progress
        // window must not appear during the load.
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        const QString path = m_files.path() + QStringLiteral("/motif.tif");
        // An ASSERT returns from its function without a value and cannot be used in one that
        // returns a reference, so a failed write is reported with EXPECT. Callers check the
        // exposure series themselves.
        EXPECT_TRUE(writeTiff16(path, w, h));
        window.loadImage(path, true);
        return window;
    }

    QTemporaryDir m_files;
    // Initialised from m_files, so it must stay declared after it: members are constructed in the
    // order of their declaration.
    QString m_pdf = m_files.path() + QStringLiteral("/print.pdf");
    bool m_bAcceptPrint = true;
    bool m_bLandscape = false;
    int m_iPrintDialogs = 0;
};

TEST_F(PrintClipboardTest, PrintsTheResultToThePrinterInTheOrientationOfThePicture)
{
    struct Case {
        int w, h;
        bool landscape;
    };
    for (const Case c : {Case{96, 64, true}, Case{64, 64, false}, Case{48, 80, false}}) {
        HDRMainWindow &w = loaded(c.w, c.h);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        // A PDF left by the previous size would satisfy the checks below even if nothing had been
        // printed this time.
        QFile::remove(m_pdf);
        ASSERT_TRUE(w.printResultImageAct->isEnabled());
        w.printResultImageAct->trigger();
        EXPECT_EQ(m_bLandscape, c.landscape) << c.w << "x" << c.h;
        QFile pdf(m_pdf);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << c.w << "x" << c.h;
        const QByteArray content = pdf.readAll();
        EXPECT_TRUE(content.startsWith("%PDF")) << c.w << "x" << c.h;
        EXPECT_TRUE(content.contains("/Image")) << "the picture is on the page";
    }
    EXPECT_TRUE(m_boxTexts.isEmpty()) << m_boxTexts.join(QLatin1Char('|')).toStdString();
}

TEST_F(PrintClipboardTest, ACancelledDialogPrintsNothingAndKeepsThePreviewMode)
{
    HDRMainWindow &w = loaded(96, 64);
    auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
    ASSERT_NE(preview, nullptr);
    const bool modeBefore = preview->previewModeButton() && preview->previewModeButton()->isChecked();
    // The dialog runner reads this flag when the dialog appears, so setting it after loading but
    // before printing is enough.
    m_bAcceptPrint = false;
    QFile::remove(m_pdf);
    w.printResultImage();
    EXPECT_EQ(m_iPrintDialogs, 1);
    EXPECT_FALSE(QFile::exists(m_pdf));
    // A preview without a mode button has no mode to compare, and modeBefore is then just false.
    if (preview->previewModeButton()) {
        EXPECT_EQ(preview->previewModeButton()->isChecked(), modeBefore);
    }
}

TEST_F(PrintClipboardTest, WithoutAPictureTheUserIsToldAndNothingIsPrinted)
{
    HDRMainWindow &w = build();
    ASSERT_EQ(w.m_pExposureSeries, nullptr);
    QFile::remove(m_pdf);
    w.printResultImage();
    // The dialog count is one here too: the missing picture is noticed after the print dialog has
    // been accepted, not before.
    EXPECT_EQ(m_iPrintDialogs, 1);
    EXPECT_FALSE(QFile::exists(m_pdf));
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Nicht genug Arbeitsspeicher vorhanden.")});
}

TEST_F(PrintClipboardTest, TheClipboardReceivesThePreviewsPixmap)
{
    HDRMainWindow &w = loaded(96, 64);
    auto *preview = qobject_cast<HDRImagePreview *>(w.m_pImagePreview);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->label(), nullptr);
    const QPixmap shown = preview->label()->pixmap();
    ASSERT_FALSE(shown.isNull());
    // Emptied first, so that an image from an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(w.clipboardResultImageAct->isEnabled());
    w.clipboardResultImageAct->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), shown.size());
    // Images of different formats compare as unequal even when they look the same, so both sides
    // are brought to one format first.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), shown.toImage().convertToFormat(QImage::Format_RGB32));
}

} // namespace print_clipboard_test
} // namespace
