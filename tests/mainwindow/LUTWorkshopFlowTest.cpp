// The LUT workshop inside the main window: a `.cube` file loaded through the
// open dialog, a slider and a database entry each change the preview.
#include "postprocessing/CLUTDatabase.h"
#include "gui/HDRDialogBases.h"
#include "gui/GUIComboBox.h"
#include "gui/HDRSlider.h"
#include "tests/mainwindow/LUTFileSupport.h"
#include "tests/mainwindow/RecalcTestSupport.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "windows/views/HDRAlgorithmBrowser.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <utility>

namespace lut_workshop_flow_test {

using lut_files::negativeCube;
using lut_files::writeLUTFile;

// The fixture owns the post-processing chain, while the window and the dock receive it only as a
// raw pointer. Each test therefore ends its work with forget(), so that neither still points at
// the chain when m_chain is destroyed.
class LUTWorkshopFlow : public RecalcTest
{
protected:
    void TearDown() override
    {
        // The dialog replacements are static and outlive a test, yet the tests install lambdas
        // that capture their own locals by reference. Empty functions take them out before another
        // test could call into a dead stack frame.
        HDRMainWindow::SetOpenFilesDialog({});
        HDRMainWindow::SetSaveFileDialog({});
        // The tests below count the entries of the database folder, so files left by one test
        // would shift the numbers of the next.
        QDir(LUTDatabase::Folder()).removeRecursively();
        RecalcTest::TearDown();
    }
    HDRPostProcessingDockWidget *dock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget *>(m_pWindow->m_pPostProcessingDockWidget);
    }
    // Returns a copy, so that a result taken before a click can still be compared after the buffer
    // has been filled anew. The buffer holds three 16-bit values per pixel; a missing buffer gives
    // an empty vector.
    std::vector<unsigned short> postProcessed() const
    {
        const QSize size = getPreviewBufferSize(false);
        const unsigned short *buffer = getPreviewBuffer(false);
        return buffer ? std::vector<unsigned short>(buffer, buffer + std::size_t(size.width()) * size.height() * 3)
                      : std::vector<unsigned short>();
    }
    // The window with a series, a current chain and the dock shown.
    HDRMainWindow &ready()
    {
        HDRMainWindow &window = buildWithSeries();
        m_chain = std::make_unique<CPostProcessing>();
        // The chain goes to the window before the dock is brought up, and the pending events are
        // handled last, so that callers find the widgets visible and clickable.
        window.updatePostProcessing(m_chain.get(), nullptr);
        window.postProcessingAct->trigger();
        QApplication::processEvents();
        return window;
    }
    // Clears both borrowed pointers but keeps the chain itself, which is freed later with the
    // fixture.
    void forget()
    {
        m_pWindow->m_pCurrentPostProcessing = nullptr;
        dock()->SetPostProcessing(nullptr);
    }
    std::unique_ptr<CPostProcessing> m_chain;
};

TEST_F(LUTWorkshopFlow, LoadingACubeFileChangesThePreviewAndASliderRerunsTheChain)
{
    QTemporaryDir dir;
    const QString cube = dir.filePath(QStringLiteral("negative.cube"));
    writeLUTFile(cube, negativeCube());
    QString caption;
    HDRMainWindow::SetOpenFilesDialog([&](QWidget *, const QString &c, const QString &, const QString &, QString *,
                                          bool) {
        caption = c;
        return QStringList{cube};
    });
    HDRMainWindow &window = ready();
    ASSERT_TRUE(dock()->m_pLUTGroupBox->isVisible());
    const std::vector<unsigned short> before = postProcessed();
    // A pixmap's cache key changes with its content, so a different key later proves that the
    // shown picture was replaced and not only the buffer behind it.
    const qint64 shown = previewPixmap().cacheKey();

    QTest::mouseClick(dock()->m_pLUTLoadFromFileButton, Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("LUT-Datei einladen"));
    ASSERT_EQ(dock()->GetLUTSize(), 2);
    const std::vector<unsigned short> negative = postProcessed();
    ASSERT_EQ(negative.size(), before.size());
    // The table maps a value v to 65535 - v: 20000 becomes 45535. The tolerance of 2 leaves room
    // for rounding in the table lookup.
    EXPECT_NEAR(int(negative[0]), 65535 - int(before[0]), 2) << "the LUT turned the preview negative";
    EXPECT_NE(previewPixmap().cacheKey(), shown);

    // Half the intensity: the chain runs again with the adjusted table.
    HDRSlider *intensity = dock()->m_pLUTIntensitySlider;
    ASSERT_TRUE(intensity->isVisible());
    intensity->getSlider()->setValue(50);
    intensity->sliderUpdated();
    EXPECT_NE(postProcessed(), negative);

    // Switched off, the preview is the one without a LUT; a project reset
    // leaves no LUT behind.
    const std::vector<unsigned short> half = postProcessed();
    // Off must give exactly the values from before the LUT. On again must match the half-intensity
    // result, not the full negative, which shows that the slider's 50 survives the switch.
    QTest::mouseClick(dock()->m_pLUTActiveButton, Qt::LeftButton);
    EXPECT_EQ(postProcessed(), before);
    QTest::mouseClick(dock()->m_pLUTActiveButton, Qt::LeftButton);
    EXPECT_EQ(postProcessed(), half) << "switched on again, the same result";
    // The pointers are cleared before the reset, so the reset runs on a window that no longer
    // refers to the test's chain.
    forget();
    window.resetProject();
    EXPECT_EQ(dock()->GetLUTSize(), 0);
}

TEST_F(LUTWorkshopFlow, TheDatabaseComboAppliesAnEntry)
{
    // Written before ready() builds the window, so that the entry exists when the combo box is
    // filled.
    writeLUTFile(LUTDatabase::Folder() + QStringLiteral("Negative.cube"), negativeCube());
    ready();
    GUI::CComboBox *combo = dock()->m_pLUTComboBox;
    // One file gives three entries, so two of them do not come from the folder. The End key below
    // relies on the file's entry being the last.
    ASSERT_EQ(combo->count(), 3);
    const std::vector<unsigned short> before = postProcessed();
    combo->setFocus();
    // A key press takes the user's path: QComboBox emits activated() for it, which a call of
    // setCurrentIndex() would not do.
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Negative"));
    EXPECT_EQ(dock()->GetLUTSize(), 2);
    EXPECT_EQ(dock()->LUTTitle(), QStringLiteral("Negative"));
    const std::vector<unsigned short> after = postProcessed();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NEAR(int(after[0]), 65535 - int(before[0]), 2);
    forget();
}

TEST_F(LUTWorkshopFlow, PicturesLoadRescaledAndBecomeALUT)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reference.png"));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 0));
    ASSERT_TRUE(picture.save(path));
    HDRMainWindow &window = ready();

    // Filled with 7, so that a 0 found later must have been written by the load.
    std::vector<std::uint16_t> buffer(10 * 10 * 3, 7);
    int fw = 0, fh = 0;
    EXPECT_EQ(window.loadImageToBuffer(path, 10, 10, buffer.data(), &fw, &fh, false), 0);
    // The reported size is that of the file, 40 x 20, not that of the 10 x 10 target.
    EXPECT_EQ(fw, 40);
    EXPECT_EQ(fh, 20);
    // Index 165 is the first channel of pixel 55, which is row 5, column 5, in the middle of the
    // target.
    EXPECT_EQ(buffer[3 * 55], 0);
    // Each failing call spoils one argument and expects its own code: -8 for an empty path, -2 for
    // no target buffer, -7 for a width of zero, -1 for a file that is no picture despite its
    // ending.
    EXPECT_EQ(window.loadImageToBuffer(QString(), 10, 10, buffer.data(), &fw, &fh, false), -8);
    EXPECT_EQ(window.loadImageToBuffer(path, 10, 10, nullptr, &fw, &fh, false), -2);
    EXPECT_EQ(window.loadImageToBuffer(path, 0, 10, buffer.data(), &fw, &fh, false), -7);
    const QString notAPicture = dir.filePath(QStringLiteral("notes.png"));
    writeLUTFile(notAPicture, "no picture");
    EXPECT_EQ(window.loadImageToBuffer(notAPicture, 10, 10, buffer.data(), &fw, &fh, false), -1);

    // The LUT workshop builds its LUT from the picture: black, type 2, N = 17.
    dock()->CreateLUTFromImage(path, true);
    ASSERT_EQ(dock()->GetLUTSize(), 17);
    EXPECT_EQ(dock()->LUTTitle(), QStringLiteral("reference"));
    EXPECT_EQ(dock()->m_pLUTImageLabel->pixmap().height(), 145);
    // The label keeps the picture's 2:1 shape: 145 high gives 290 wide, give or take one pixel of
    // rounding.
    EXPECT_NEAR(dock()->m_pLUTImageLabel->pixmap().width(), 290, 1);
    forget();
}

// The LUT browser runs the real variant browser: eight database entries
// become eight variants, and the double-clicked one is applied.
TEST_F(LUTWorkshopFlow, TheLUTBrowserAppliesTheDoubleClickedVariant)
{
    // All eight files hold the same table, so the preview could not tell them apart; the test
    // identifies the chosen one by its name.
    for (int i = 0; i < 8; ++i)
        writeLUTFile(LUTDatabase::Folder() + QStringLiteral("Look%1.cube").arg(i), negativeCube());
    ready();
    QPushButton *button = dock()->m_pLUTBrowserButton;
    ASSERT_TRUE(button->isEnabled());
    QStringList names;
    int variants = 0;
    // The runner stands in for the dialog's modal loop and plays the whole visit before it
    // returns. A dialog of another kind is rejected, so it cannot block the test.
    GUI::SetModalRunner([&](QDialog &dialog) {
        auto *browser = qobject_cast<HDRAlgorithmBrowser *>(&dialog);
        if (!browser) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        browser->show();
        // No event loop runs in this function, so the test drives calcView() itself before it
        // reads the names and the count.
        for (int i = 0; i < 80; ++i)
            browser->calcView();
        names = browser->variantNames();
        variants = browser->visibleVariantCount();
        // Eight pictures in a 4 x 2 grid: the sixth sits in the second row.
        const int cw = browser->m_iViewWidth / 4;
        const int ch = browser->m_iViewHeight / 2;
        // The centre of the second column in the second row. With a view of 800 x 400 a cell is
        // 200 x 200 and the point is (300, 300); the index is 1 * 4 + 1 = 5, as expected below.
        const QPoint over(cw + cw / 2, ch + ch / 2);
        QWidget *viewport = browser->m_pView->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(over), viewport->mapToGlobal(QPointF(over)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        // The move is worked off before the double click arrives, as with a real mouse that first
        // hovers over a picture.
        browser->calcView();
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(over), viewport->mapToGlobal(QPointF(over)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &twice);
        return dialog.result();
    });
    button->click();
    auto *browser = qobject_cast<HDRAlgorithmBrowser *>(m_pWindow->m_pAlgorithmBrowser);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(variants, 8);
    EXPECT_EQ(browser->ResultIndex(), 5);
    ASSERT_EQ(names.size(), 8);
    EXPECT_EQ(dock()->m_pLUTComboBox->currentText(), names.at(5));
    EXPECT_EQ(dock()->GetLUTSize(), 2);
    forget();
}

// "Export LUT" writes a file that ends in ".cube" whatever the name typed,
// asks before it replaces that file, and the file loads back.
TEST_F(LUTWorkshopFlow, AnExportedLUTEndsInCubeAsksOnThatNameAndLoadsBack)
{
    QTemporaryDir dir;
    const QString cube = dir.filePath(QStringLiteral("negative.cube"));
    writeLUTFile(cube, negativeCube());
    QString opened = cube;
    HDRMainWindow::SetOpenFilesDialog(
        [&](QWidget *, const QString &, const QString &, const QString &, QString *, bool) {
            return QStringList{opened};
        });
    // The typed answer once; asked again (after "Nein"), the user cancels.
    QString answer;
    HDRMainWindow::SetSaveFileDialog([&](QWidget *, const QString &, const QString &, const QString &, QString *) {
        // Hands out the name once and leaves an empty string, which counts as cancelling. Without
        // this, answering "Nein" would lead back to the same name again and again.
        return std::exchange(answer, QString());
    });
    ready();
    QStringList questions;
    GUI::SetModalRunner([&](QDialog &dialog) {
        auto *box = qobject_cast<HDRMessageBox *>(&dialog);
        // Only the replace question is recorded, so the list stays empty as long as no existing
        // file is in the way.
        if (box && dialog.objectName() == QLatin1String("replaceFileBox")) {
            questions << box->text();
            box->noButton()->click();
            return dialog.result();
        }
        dialog.reject();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(dock()->m_pLUTLoadFromFileButton, Qt::LeftButton);
    ASSERT_EQ(dock()->GetLUTSize(), 2);

    struct SCase {
        const char *typed, *written;
    };
    // The ending is recognised in either case and is added, never swapped: "dotted.cub" becomes
    // "dotted.cub.cube".
    for (const SCase &c : {SCase{"exported", "exported.cube"}, SCase{"typed.cube", "typed.cube"},
                           SCase{"shouted.CUBE", "shouted.CUBE"}, SCase{"dotted.cub", "dotted.cub.cube"}}) {
        SCOPED_TRACE(c.typed);
        answer = dir.filePath(QLatin1String(c.typed));
        QTest::mouseClick(dock()->m_pLUTSaveButton, Qt::LeftButton);
        const QString written = dir.filePath(QLatin1String(c.written));
        ASSERT_TRUE(QFileInfo::exists(written));
        // Where both names are equal, the file was just found to exist, so only a changed name can
        // be checked for absence.
        if (qstrcmp(c.typed, c.written) != 0) {
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(QLatin1String(c.typed))));
        }
        EXPECT_TRUE(questions.isEmpty());
        // With the LUT gone, the size of 2 further down can only come from the exported file.
        dock()->ResetLUT();
        ASSERT_EQ(dock()->GetLUTSize(), 0);
        // The open dialog's lambda refers to this variable, so the next click on the load button
        // gets the new file.
        opened = written;
        QTest::mouseClick(dock()->m_pLUTLoadFromFileButton, Qt::LeftButton);
        EXPECT_EQ(dock()->GetLUTSize(), 2) << "the exported file loads back";
        // The title is the one inside the file, carried through the export; the file names differ
        // from it in each case.
        EXPECT_EQ(dock()->LUTTitle(), QStringLiteral("Negative"));
    }

    // The file the export would replace is the one asked about; "Nein"
    // keeps it as it was.
    const QString kept = dir.filePath(QStringLiteral("old.cube"));
    writeLUTFile(kept, "keep");
    answer = dir.filePath(QStringLiteral("old"));
    QTest::mouseClick(dock()->m_pLUTSaveButton, Qt::LeftButton);
    // Exactly one question: after "Nein" the save dialog is asked again, gets the empty answer and
    // the export ends.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(QStringLiteral("old.cube"))) << questions.first().toStdString();
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // "keep" is no LUT text, so even an export of the same table would show up as a change.
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("old"))));
    forget();
}

} // namespace lut_workshop_flow_test
