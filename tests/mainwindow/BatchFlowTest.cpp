// The batch window in the real main window, offscreen: the File menu
// commands open it, a bracket folder is scanned and "Starten" writes the
// result, the format choice outlives the window, and the browser hands one
// card's files back as a project.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposureSeries.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIComboBox.h"
#include "windows/batch/HDRBatchExposureWidget.h"
#include "windows/batch/HDRBatchWindow.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "app/HDRProgressWindow.h"
#include "app/ProgressService.h"
#include "engine/settings/MP_limits.h"

#include <FreeImage.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTest>

#include <functional>

namespace {
namespace batchflowtest {

// Polls done about every 10 ms while QTest::qWait keeps the event loop running, so timers, signals
// and queued work can make progress in the meantime. A blocking sleep here would stall work that
// needs this thread.
bool waitFor(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(10);
    // Asks once more after the loop, so a condition that comes true right at the deadline still
    // counts. As done runs repeatedly, it must be cheap and free of side effects.
    return done();
}

// Writes an 800 x 600 picture with 16 bits per channel, a grey ramp that rises by 25 per column
// and 12 per row from level. With level 2000 the far corner is 2000 + 799 * 25 + 599 * 12 = 29163;
// with 14000 it is 41163. The cap of 60000 is not reached at the levels used here, so pictures of
// different level differ in every pixel.
void writeTiff(const QString &path, int level)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, 800, 600);
    for (int y = 0; y < 600; ++y) {
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < 800; ++x)
            for (int c = 0; c < 3; ++c)
                p[3 * x + c] = static_cast<unsigned short>(std::min(60000, level + x * 25 + y * 12));
    }
    // A failed ASSERT returns from this function alone, which is why it must return void. The test
    // that called it goes on.
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bmp);
}

class BatchFlow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        quietProgress();
        // Both folders must exist before the pictures are written, since saving a picture does not
        // create its folder.
        QDir(m_dir.path()).mkdir(QStringLiteral("in"));
        QDir(m_dir.path()).mkdir(QStringLiteral("out"));
        // Three exposures of the same ramp at levels 2000, 8000 and 14000, named bracket_0.tif to
        // bracket_2.tif. Later tests count on exactly these three files.
        for (int i = 0; i < 3; ++i)
            writeTiff(source() + QStringLiteral("/bracket_%1.tif").arg(i), 2000 + 6000 * i);
    }
    QString source() const { return m_dir.filePath(QStringLiteral("in")); }
    QString target() const { return m_dir.filePath(QStringLiteral("out")); }
    // Runs the command; `drive` gets the shown batch window, and the window
    // is closed afterwards unless drive closed it.
    void runCommand(HDRMainWindow &w, const char *action, const std::function<void(HDRBatchWindow &)> &drive)
    {
        // Set when the runner receives the batch window. Without it, a command that opened nothing
        // would skip every check in drive and still pass.
        bool ran = false;
        // Stands in for the modal loop: a dialog the program wants to run modally arrives here,
        // and the returned value is its result. Dialogs opened during a run come through the same
        // function, so it has to tell them apart by type.
        GUI::SetModalRunner([&](QDialog &dialog) {
            auto *batch = qobject_cast<HDRBatchWindow *>(&dialog);
            if (!batch) {
                // The progress window that stays open after an error: its log is kept.
                if (dialog.objectName() == QLatin1String("ProgressContinue"))
                    if (auto *progress = qobject_cast<HDRProgressWindow *>(dialog.parentWidget()))
                        m_progressLogs << progress->log()->toPlainText();
                // Dialogs other than the batch window are dismissed at once, because nobody is
                // there to answer them and the test would hang.
                dialog.reject();
                return int(QDialog::Rejected);
            }
            ran = true;
            batch->show();
            drive(*batch);
            // A failed ASSERT inside drive leaves just the drive lambda, so control still arrives
            // here and the window gets closed.
            if (batch->isVisible())
                batch->close();
            waitFor([batch] { return !batch->isVisible(); });
            return batch->result();
        });
        QAction *act = w.findChild<QAction *>(QLatin1String(action));
        ASSERT_NE(act, nullptr) << action;
        // The check of ran follows directly, so the command has to open its window before
        // trigger() returns.
        act->trigger();
        // The runner above refers to ran and drive, which end with this call. Its replacement
        // keeps no references and rejects whatever dialog comes later.
        GUI::SetModalRunner([](QDialog &dialog) {
            dialog.reject();
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(ran) << action;
    }
    // Created with the fixture object, thus before SetUp uses it. GoogleTest builds a new fixture
    // for each test, so every test gets its own folder, which is deleted with the fixture.
    QTemporaryDir m_dir{TestSupport::testHome() + QStringLiteral("/batchflow-XXXXXX")};
    QStringList m_progressLogs; // the log of each progress window left open by an error
};

// Enters a folder the way a user would: setText fills the field, and the signal, emitted by hand,
// reports the edit as finished so that the window takes up the folder.
void commitSource(HDRBatchWindow &batch, const QString &folder)
{
    batch.sourceLineEdit()->setText(folder);
    emit batch.sourceLineEdit()->SigEditingFinished();
}

} // namespace batchflowtest
} // namespace

using namespace batchflowtest;

// Runs three menu commands against one table of expected title and mode flags. The window is
// looked up before the first command and compared by address in each, which proves that all three
// reuse one object and that each command sets its mode afresh.
TEST_F(BatchFlow, FileMenuCommandsOpenTheWindowInTheirModes)
{
    HDRMainWindow &w = build();
    auto *batch = w.findChild<HDRBatchWindow *>(QStringLiteral("batch_window"));
    ASSERT_NE(batch, nullptr);
    struct Case {
        const char *action;
        QString title;
        int browser, hdr32;
    };
    for (const Case &c : {Case{"batchProcessingAct", QStringLiteral("Stapelverarbeitung"), 0, 0},
                          Case{"batchProcessingHDR32Act", QStringLiteral("Stapelverarbeitung"), 0, 1},
                          Case{"exposureSeriesBrowseAct", QStringLiteral("Bilddaten-Browser"), 1, 0}}) {
        runCommand(w, c.action, [&](HDRBatchWindow &shown) {
            EXPECT_EQ(&shown, batch);
            EXPECT_EQ(shown.windowTitle(), c.title);
            EXPECT_EQ(shown.browserMode(), c.browser);
            EXPECT_EQ(shown.hdr32Mode(), c.hdr32);
            // The global batch flag has to be 1 while the window is open and back at 0 once the
            // command has returned, checked after each case so that no mode leaks into the next
            // one.
            EXPECT_EQ(MP_UI_GetBatchMode(), 1);
            EXPECT_EQ(shown.startButton()->isVisible(), c.browser == 0);
        });
        EXPECT_EQ(MP_UI_GetBatchMode(), 0) << c.action;
    }
}

// Follows the information panel's state from the batch window into the RAW dialog and back. The
// runner is entered twice, the second time from within the first: the click on the prepare button
// opens the RAW dialog while the batch window's own call is still active.
TEST_F(BatchFlow, PrepareButtonOpensTheRawDevelopmentDialog)
{
    HDRMainWindow &w = build();
    auto *batch = w.findChild<HDRBatchWindow *>(QStringLiteral("batch_window"));
    ASSERT_NE(batch, nullptr);
    int rawDialogs = 0;
    bool closedSeen = false;
    bool batchPanel = false, panelAfter = false, browserAfter = false;
    // One runner for both windows: the batch window is driven, the RAW
    // development dialog it opens is counted and closed.
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (auto *raw = qobject_cast<HDRRAWDevelopmentWindow *>(&dialog)) {
            ++rawDialogs;
            // Connected before reject(), otherwise the closed signal would already have passed.
            QObject::connect(raw, &HDRRAWDevelopmentWindow::closed, [&closedSeen] { closedSeen = true; });
            // The information panel switched in the RAW dialog: the batch
            // window follows it when the dialog closes.
            if (raw->infoButton())
                raw->infoButton()->setChecked(!batchPanel);
            raw->reject();
            return int(QDialog::Rejected);
        }
        dialog.show();
        if (auto *shown = qobject_cast<HDRBatchWindow *>(&dialog)) {
            // Must be read before the click, because the nested call sets the RAW dialog's button
            // to the opposite of this value.
            batchPanel = shown->infoButton()->isChecked();
            QTest::mouseClick(shown->prepareButton(), Qt::LeftButton);
            // The click returns after the nested dialog is finished, so the button and the browser
            // already show the new state. If the panel was off at first, batchPanel is false, the
            // RAW dialog switches it on, and both values here must be true.
            panelAfter = shown->infoButton()->isChecked();
            browserAfter = !shown->infoBrowser()->isHidden();
        }
        dialog.close();
        return int(QDialog::Rejected);
    });
    w.findChild<QAction *>(QStringLiteral("batchProcessingAct"))->trigger();
    // An empty function takes the runner out again, as it refers to locals of this test.
    GUI::SetModalRunner({});
    EXPECT_EQ(rawDialogs, 1);
    EXPECT_TRUE(closedSeen);
    EXPECT_EQ(panelAfter, !batchPanel);
    EXPECT_EQ(browserAfter, !batchPanel);
    EXPECT_FALSE(batch->isVisible());
}

TEST_F(BatchFlow, WithTheHiddenGroupingBoxOnAutomaticStartWritesOneFileForOneBracket)
{
    HDRMainWindow &w = build();
    runCommand(w, "batchProcessingAct", [&](HDRBatchWindow &batch) {
        batch.matchModeComboBox()->setCurrentIndex(0); // automatic grouping
        commitSource(batch, source());
        // Scanning and previews run on after the folder is committed; the cards are counted once
        // both are finished.
        ASSERT_TRUE(waitFor([&] { return !batch.isLoading() && batch.previewsComplete(); }));
        ASSERT_EQ(batch.seriesWidgets().size(), 1);
        EXPECT_EQ(batch.seriesWidgets()[0]->series()->Count(), 3);
        batch.formatComboBox()->setCurrentIndex(2); // "TIFF 16-Bit (*.tiff)"
        // Without a target "Starten" asks for one first.
        QString asked;
        // Replaces the folder dialog for the single click below: it records the caption and
        // answers with the target folder. It is removed straight afterwards, as it refers to the
        // local asked.
        HDRMainWindow::SetFolderDialog([&](QWidget *, const QString &caption, const QString &) {
            asked = caption;
            return target();
        });
        QTest::mouseClick(batch.startButton(), Qt::LeftButton);
        HDRMainWindow::SetFolderDialog({});
        EXPECT_EQ(asked, QStringLiteral("Zielpfad auswählen"));
        EXPECT_EQ(batch.targetLineEdit()->text(), target());
        ASSERT_TRUE(waitFor([&] { return !batch.isRunning(); }));
        EXPECT_EQ(batch.lastRunResult().written.size(), 1);
    });
    // Looks at the disk rather than at the window's own report: three exposures in one bracket
    // must give one file, and the source folder must still hold just its three pictures.
    const QStringList written = QDir(target()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written.first().endsWith(QLatin1String(".tiff")));
    EXPECT_EQ(QDir(source()).entryList(QDir::Files).size(), 3);
}

// The 32-bit run fuses the card's whole bracket: two brackets that differ
// only in their brightest picture give different results.
TEST_F(BatchFlow, TheRunMergesEveryPictureOfTheBracket)
{
    const QString other = m_dir.filePath(QStringLiteral("in2"));
    QDir().mkpath(other);
    // Copies the two darker pictures unchanged, so any difference in the results can come from the
    // third alone.
    for (int i = 0; i < 2; ++i)
        QFile::copy(source() + QStringLiteral("/bracket_%1.tif").arg(i), other + QStringLiteral("/bracket_%1.tif").arg(i));
    // Level 2000 + 12000 + 5000 = 19000, against 14000 in the first bracket. Its brightest value
    // is 46163, still below the cap, so the whole picture is brighter.
    writeTiff(other + QStringLiteral("/bracket_2.tif"), 2000 + 6000 * 2 + 5000);
    HDRMainWindow &w = build();
    QStringList results;
    for (const QString &folder : {source(), other}) {
        runCommand(w, "batchProcessingHDR32Act", [&](HDRBatchWindow &batch) {
            batch.matchModeComboBox()->setCurrentIndex(0); // automatic grouping
            commitSource(batch, folder);
            ASSERT_TRUE(waitFor([&] { return !batch.isLoading() && batch.previewsComplete(); }));
            ASSERT_EQ(batch.seriesWidgets().size(), 1);
            ASSERT_EQ(batch.seriesWidgets()[0]->series()->Count(), 3);
            // With the target filled in beforehand, the start does not have to ask for a folder.
            batch.targetLineEdit()->setText(target());
            batch.formatComboBox()->setCurrentIndex(3); // "Portable Floatmap 32-Bit (*.pfm)"
            QTest::mouseClick(batch.startButton(), Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return !batch.isRunning(); }));
            ASSERT_EQ(batch.lastRunResult().written.size(), 1);
            // Both runs write into the same folder, so the second must choose a new name. Had it
            // overwritten the first file, both reads below would give the same bytes and the
            // comparison would fail.
            results << batch.lastRunResult().written.first();
        });
    }
    ASSERT_EQ(results.size(), 2);
    // Collects the pixel bytes row by row. FreeImage_GetLine gives the row length without the
    // padding at its end, which is not picture data and must not influence the comparison. A file
    // that cannot be loaded gives an empty array.
    const auto pixels = [](const QString &path) {
        QByteArray bytes;
        FIBITMAP *bmp = FreeImage_Load(FIF_PFM, QFile::encodeName(path).constData(), 0);
        if (!bmp)
            return bytes;
        for (unsigned y = 0; y < FreeImage_GetHeight(bmp); ++y)
            bytes.append(reinterpret_cast<const char *>(FreeImage_GetScanLine(bmp, int(y))), int(FreeImage_GetLine(bmp)));
        FreeImage_Unload(bmp);
        return bytes;
    };
    const QByteArray first = pixels(results[0]);
    // An empty array would differ from any real picture, so the first result has to be shown to
    // have loaded before the two are compared.
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, pixels(results[1]));
}

// A run that cannot write a card says so: each error line names the picture,
// the closing line counts written and failed cards apart, the progress
// window stays open on the log, and only the failed cards stay listed (and
// checked) to be run again. The unwritable target is /proc, which refuses
// new files to root too.
TEST_F(BatchFlow, FailedCardsAreNamedCountedAndKeptForAnotherRun)
{
    const QString two = m_dir.filePath(QStringLiteral("two"));
    QDir().mkpath(two);
    writeTiff(two + QStringLiteral("/a.tif"), 3000);
    writeTiff(two + QStringLiteral("/b.tif"), 9000);
    struct Case {
        const char *name;
        QString target;
        bool vanish; // b.tif is deleted after the scan, before the start
        int written;
        QStringList errorLines; // regular expressions, one line each
        QStringList kept;       // titles of the cards still listed
    };
    // The order matters: the second case deletes b.tif for good, while the first needs both
    // pictures.
    const QVector<Case> cases = {
        {"unwritable target", QStringLiteral("/proc"), false, 0,
         {QStringLiteral("^a\\.tif: /proc: .+$"), QStringLiteral("^b\\.tif: /proc: .+$")},
         {QStringLiteral("a_tif"), QStringLiteral("b_tif")}},
        {"vanished source", target(), true, 1,
         {QStringLiteral("^b\\.tif: Belichtungsreihe konnte nicht geladen werden\\.$")},
         {QStringLiteral("b_tif")}},
    };
    HDRMainWindow &w = build();
    // A progress window with its log, which stays open after an error.
    SetProgressOptionReader([] { return int(ProgressOptionAlways); });
    for (const Case &c : cases) {
        m_progressLogs.clear();
        runCommand(w, "batchProcessingAct", [&](HDRBatchWindow &batch) {
            commitSource(batch, two);
            ASSERT_TRUE(waitFor([&] { return !batch.isLoading() && batch.previewsComplete(); }));
            ASSERT_EQ(batch.seriesWidgets().size(), 2);
            // Deleted after the scan has finished, so the card for b.tif already exists and the
            // failure comes from the run, not from the scan.
            if (c.vanish) {
                ASSERT_TRUE(QFile::remove(two + QStringLiteral("/b.tif")));
            }
            batch.targetLineEdit()->setText(c.target);
            QTest::mouseClick(batch.startButton(), Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return !batch.isRunning(); }));
            EXPECT_EQ(batch.lastRunResult().written.size(), c.written) << c.name;
            QStringList kept;
            for (HDRBatchExposureWidget *card : batch.seriesWidgets())
                if (card && !card->isHidden() && card->isChecked())
                    kept << card->title();
            // Sorted so that the comparison does not depend on the order of the cards; the
            // expected lists are in sorted order too.
            kept.sort();
            EXPECT_EQ(kept, c.kept) << c.name;
            EXPECT_EQ(batch.sourceLineEdit()->text(), two) << c.name;
            EXPECT_TRUE(batch.startButton()->isEnabled()) << c.name;
            // Ends the drive lambda, not the test. With b.tif gone, another run could not succeed.
            if (c.vanish)
                return;
            // The kept cards run again into a folder that takes them.
            batch.targetLineEdit()->setText(target());
            // Starts again without a new scan, which shows that the kept cards are enough for a
            // complete run.
            QTest::mouseClick(batch.startButton(), Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return !batch.isRunning(); }));
            EXPECT_EQ(batch.lastRunResult().written.size(), 2);
            EXPECT_TRUE(batch.lastRunResult().failed.isEmpty());
            EXPECT_TRUE(batch.sourceLineEdit()->text().isEmpty()); // all written: the window is reset
        });
        // Exactly one log for each case: in the first case the second run has no errors, so its
        // progress window must not stay open and add another.
        ASSERT_EQ(m_progressLogs.size(), 1) << c.name;
        const QStringList lines = m_progressLogs.first().split(QLatin1Char('\n'));
        for (const QString &pattern : c.errorLines)
            EXPECT_EQ(lines.filter(QRegularExpression(pattern)).size(), 1) << c.name << " " << pattern.toStdString();
        // The filter takes lines containing the text, so comparing with a list of one also proves
        // that the closing line appears once. For the vanished source it must read 1 written and 1
        // failed, as 2 - 1 = 1.
        EXPECT_EQ(lines.filter(QStringLiteral("Bilder geschrieben")),
                  QStringList{QStringLiteral("%1 Bilder geschrieben, %2 fehlgeschlagen, 0 beim Einlesen ausgelassen")
                                  .arg(c.written)
                                  .arg(2 - c.written)})
            << c.name;
    }
    SetProgressOptionReader({});
    // Two files from the repeated run of the first case plus one from the second make three. The
    // picture a.tif is written in both cases, so the later result must not replace the earlier
    // one.
    EXPECT_EQ(QDir(target()).entryList(QDir::Files).size(), 3);
}

// Opens the window three times, switching mode in between: a choice made in the normal mode must
// not show up in the 32-bit mode and must still be there on return.
TEST_F(BatchFlow, FormatChoicePersistsPerMode)
{
    HDRMainWindow &w = build();
    runCommand(w, "batchProcessingAct", [](HDRBatchWindow &batch) {
        // findText gives -1 when the entry is missing, and the ASSERT stops there before a
        // meaningless index is set.
        const int png = batch.formatComboBox()->findText(QStringLiteral("PNG 16-Bit (*.png)"));
        ASSERT_GE(png, 0);
        batch.formatComboBox()->setCurrentIndex(png);
    });
    runCommand(w, "batchProcessingHDR32Act", [](HDRBatchWindow &batch) {
        EXPECT_EQ(batch.formatComboBox()->count(), 4);
        EXPECT_EQ(batch.formatComboBox()->currentText(), QStringLiteral("Radiance RGBE (*.hdr)"));
    });
    runCommand(w, "batchProcessingAct", [](HDRBatchWindow &batch) {
        EXPECT_EQ(batch.formatComboBox()->currentText(), QStringLiteral("PNG 16-Bit (*.png)"));
        EXPECT_EQ(batch.formatComboBox()->currentData().toString(), QStringLiteral(".png"));
    });
    // Reads the settings file itself, to show that the choice was stored and not just kept in the
    // window. A missing key would read as 0 and fail the check.
    QSettings stored(userFolder() + QStringLiteral("batchsaveformat.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("saveformat_pp")).toInt(), 3);
}

// Goes from a folder dropped on the main window through the browser to an open project. It
// installs its own runner instead of using runCommand, since a drop event and not a menu action
// opens the window.
TEST_F(BatchFlow, BrowserOpensExactlyTheChosenCardAsProject)
{
    HDRMainWindow &w = build();
    QString chosenFile;
    // A dropped folder opens the browser on that folder once.
    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(source())});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    // The enter event goes first, as in a real drag, where a widget has to accept the drag before
    // it is offered the drop.
    QCoreApplication::sendEvent(&w, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    bool opened = false;
    GUI::SetModalRunner([&](QDialog &dialog) {
        auto *batch = qobject_cast<HDRBatchWindow *>(&dialog);
        if (!batch) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        opened = true;
        batch->show();
        EXPECT_EQ(batch->browserMode(), 1);
        EXPECT_EQ(batch->sourceLineEdit()->text(), source());
        EXPECT_TRUE(waitFor([&] { return !batch->isLoading() && batch->previewsComplete(); }));
        EXPECT_EQ(batch->seriesWidgets().size(), 3); // single images: one card each
        // value(1) gives a null pointer when there are fewer than two cards, which the next line
        // catches. Taking the middle card shows that the choice counts and not simply the first
        // file.
        HDRBatchExposureWidget *card = batch->seriesWidgets().value(1);
        if (card && card->series() && card->series()->Count() == 1) {
            chosenFile = card->series()->Exposure(0)->GetFilePath();
            EXPECT_TRUE(card->menuActions().contains(card->m_pLoadAction));
            // Loading is expected to close the browser, so the code below waits for that, for at
            // most five seconds, instead of closing it.
            card->m_pLoadAction->trigger();
        }
        waitFor([batch] { return !batch->isVisible(); }, 5000);
        return batch->result();
    });
    QCoreApplication::sendEvent(&w, &drop);
    // Allows for a browser that opens only after the drop event has been handled, by keeping the
    // event loop running until the runner has been called.
    ASSERT_TRUE(waitFor([&] { return opened; }, 5000));
    GUI::SetModalRunner([](QDialog &dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
    // Stays empty if the card was missing or did not hold exactly one picture, so the checks of
    // the project below would have nothing to compare with.
    ASSERT_FALSE(chosenFile.isEmpty());
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_EQ(w.m_pExposureSeries->Count(), 1);
    EXPECT_EQ(w.m_pExposureSeries->Exposure(0)->GetFilePath(), chosenFile);
    // The dropped folder was used once: the next browser starts empty.
    runCommand(w, "exposureSeriesBrowseAct",
               [](HDRBatchWindow &batch) { EXPECT_TRUE(batch.sourceLineEdit()->text().isEmpty()); });
}
