// The batch window in the running video edition, offscreen: the batch
// command opens the edition's window, a bracket of three pictures becomes
// one series, the series is edited through the cards' menus, and "Starten"
// writes one result named after the series.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposureSeries.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "windows/batch/HDRBatchExposureWidget.h"
#include "windows/batch/HDRBatchWindow.h"
#include "engine/settings/MP_limits.h"

#include <FreeImage.h>

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {
namespace videobatchflow {

// Polls every 10 ms while qWait keeps events running, which the window's background work needs to
// deliver its results. The condition is asked once more at the end, so work that finishes right at
// the time limit still counts as done.
bool videoWaitFor(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

// Writes a 16-bit gradient raised by level. The gradient adds at most 799 * 25 + 599 * 12 = 27163,
// so with the highest level used, 14000, the values end at 41163 and the cap of 60000 is not
// reached. The function returns void because ASSERT_TRUE needs that.
void writeVideoTiff(const QString &path, int level)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, 800, 600);
    for (int y = 0; y < 600; ++y) {
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < 800; ++x)
            for (int c = 0; c < 3; ++c)
                p[3 * x + c] = static_cast<unsigned short>(std::min(60000, level + x * 25 + y * 12));
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bmp);
}

class VideoBatchFlow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The edition is a global switch: set before the test builds the main window, and taken
        // back in TearDown so that later tests do not run as the video edition.
        MP_UI_SetVideoEdition(1);
        writeFile(settingsFolder() + QStringLiteral("cinavopp_v2_test.ini"),
                  "[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
        // Settings left by an earlier run, such as the remembered save format checked at the end,
        // would falsify the result.
        QDir(videoFolder()).removeRecursively();
        QDir().mkpath(videoFolder());
        // The local QSettings object writes its value to disk at the latest when it is destroyed,
        // at the end of SetUp and so before the window is built.
        QSettings options(videoFolder() + QStringLiteral("options.ini"), QSettings::IniFormat);
        options.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), 0);
        QDir(m_dir.path()).mkdir(QStringLiteral("in"));
        QDir(m_dir.path()).mkdir(QStringLiteral("out"));
        // The levels are 2000, 8000 and 14000: the same picture at three brightnesses, which is
        // what makes it a bracket.
        for (int i = 0; i < 3; ++i)
            writeVideoTiff(m_dir.filePath(QStringLiteral("in/bracket_%1.tif").arg(i)), 2000 + 6000 * i);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        MP_UI_SetVideoEdition(0);
    }
    static QString videoFolder() { return TestSupport::testHome() + QStringLiteral("/Cinavo 1/"); }
    QTemporaryDir m_dir{TestSupport::testHome() + QStringLiteral("/videobatch-XXXXXX")};
};

// Returns the first visible card whose series has exactly that many pictures, or null. Hidden
// cards are skipped because a card whose last picture was moved away stays in the list and is
// merely hidden.
HDRBatchExposureWidget *shownCardHolding(HDRBatchWindow &batch, int images)
{
    for (HDRBatchExposureWidget *c : batch.seriesWidgets())
        if (c && !c->isHidden() && c->series() && c->series()->Count() == images)
            return c;
    return nullptr;
}

} // namespace videobatchflow
} // namespace

using namespace videobatchflow;

TEST_F(VideoBatchFlow, BatchCommandEditsAndProcessesASeriesOfThree)
{
    HDRMainWindow &w = build();
    QString title;
    bool ran = false;
    // Called in place of the batch window's modal loop, so the whole session is played inside the
    // menu action's trigger(). Other dialogs are rejected at once to keep the flow going.
    GUI::SetModalRunner([&](QDialog &dialog) {
        auto *batch = qobject_cast<HDRBatchWindow *>(&dialog);
        if (!batch) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        ran = true;
        batch->show();
        // The steps sit in a lambda of their own because a failed ASSERT returns from a void
        // function. It then leaves only this lambda, and the window is still closed below.
        [&] {
            EXPECT_EQ(batch->imagesGroupBox()->title(), QStringLiteral("Belichtungsreihen"));
            EXPECT_EQ(batch->prepareButton(), nullptr);
            EXPECT_EQ(batch->matchModeComboBox()->currentData().toInt(), 0);
            batch->sourceLineEdit()->setText(m_dir.filePath(QStringLiteral("in")));
            // The text is set by code, so the signal that follows a user's input is emitted by
            // hand to start loading the folder.
            emit batch->sourceLineEdit()->SigEditingFinished();
            ASSERT_TRUE(videoWaitFor([&] { return !batch->isLoading() && batch->previewsComplete(); }));
            HDRBatchExposureWidget *series = shownCardHolding(*batch, 3);
            ASSERT_NE(series, nullptr) << "the bracket is one series";
            EXPECT_TRUE(batch->onePictureButton()->isEnabled());

            // Out into a series of its own, then cut and pasted back.
            series->prepareMenu(series->imageThumbnail(2));
            // prepareMenu is called before each action to set up the menu for the picture it was
            // opened on; index 2 is the third picture of the bracket.
            ASSERT_TRUE(series->m_pNewSeriesAction->isEnabled());
            series->m_pNewSeriesAction->trigger();
            HDRBatchExposureWidget *single = shownCardHolding(*batch, 1);
            ASSERT_NE(single, nullptr);
            EXPECT_EQ(series->series()->Count(), 2);
            ASSERT_TRUE(videoWaitFor([&] { return batch->previewsComplete(); }));
            single->prepareMenu(single->imageThumbnail(0));
            single->m_pCutAction->trigger();
            // Pasting needs no picture, only the card, hence the null pointer.
            series->prepareMenu(nullptr);
            ASSERT_TRUE(series->m_pPasteAction->isEnabled());
            series->m_pPasteAction->trigger();
            EXPECT_EQ(series->series()->Count(), 3);
            EXPECT_TRUE(single->isHidden());
            EXPECT_EQ(batch->imagesGroupBox()->title(), QStringLiteral("Belichtungsreihen: 1"));
            ASSERT_TRUE(videoWaitFor([&] { return batch->previewsComplete(); }));

            // Copied now because the card belongs to the window, while the name is needed after
            // the runner has returned.
            title = series->title();
            batch->targetLineEdit()->setText(m_dir.filePath(QStringLiteral("out")));
            // Index 2 reappears twice at the end: as the .tiff suffix of the result and as the
            // remembered save format.
            batch->formatComboBox()->setCurrentIndex(2); // "TIFF 16-Bit (*.tiff)"
            QTest::mouseClick(batch->startButton(), Qt::LeftButton);
            ASSERT_TRUE(videoWaitFor([&] { return !batch->isRunning(); }));
            EXPECT_EQ(batch->lastRunResult().written.size(), 1);
        }();
        batch->close();
        videoWaitFor([batch] { return !batch->isVisible(); });
        return batch->result();
    });
    w.findChild<QAction *>(QStringLiteral("batchProcessingAct"))->trigger();
    // The first runner refers to local variables of this test, so it is replaced before they go
    // out of scope; any dialog during shutdown is simply rejected.
    GUI::SetModalRunner([](QDialog &dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
    // Without this check the test would pass if the command had opened no batch window, since the
    // checks inside the runner would never have run.
    ASSERT_TRUE(ran);
    // The result carries the series' name; the format memory is Cinavo's.
    EXPECT_TRUE(title.endsWith(QLatin1String("_tif"))) << qPrintable(title);
    // Comparing the whole list also shows that the three pictures gave one file, not three.
    EXPECT_EQ(QDir(m_dir.filePath(QStringLiteral("out"))).entryList(QDir::Files),
              QStringList{title + QStringLiteral(".tiff")});
    QSettings formats(videoFolder() + QStringLiteral("batchsaveformat.ini"), QSettings::IniFormat);
    EXPECT_EQ(formats.value(QStringLiteral("saveformat_pp")).toInt(), 2);
}
