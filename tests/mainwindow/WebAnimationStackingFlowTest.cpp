// The Datei menu's web animation page, web animation movie and stacking
// commands, driven through the real main window with every dialog answered
// by the test and every file written into a temporary folder.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "model/export/CSaveFormats.h"
#include "model/export/CWebAnimation.h"
#include "model/export/SCropData.h"
#include "windows/crop/CCropSections.h"
#include "windows/crop/CCropWindow.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include <FreeImage.h>

#include <QMenu>
#include <QAction>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {
namespace web_animation_stacking_flow {

// Runs the web animation page, the movie and the image stacking commands and checks the files they
// leave on disk. The fixture swaps the window's dialogs and its URL opener for callbacks that
// answer from member fields and record what they were asked, so a test fills those fields first,
// triggers the command and then inspects the output folder and the records. The input pictures are
// 16-bit TIFFs in which red rises by 300 per column and green by 400 per row over a constant blue,
// which makes the blue of a stacked mean easy to predict.
bool writeTiff16(const QString &path, int w, int h, int level)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        // FreeImage hands out scan lines from the bottom row up, so y 0 is the lowest row of the
        // picture.
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x)
            line[x] = FIRGB16{WORD(level + x * 300), WORD(level + y * 400), WORD(level)};
    }
    // The result is kept in a variable so that the bitmap is freed whether or not the save worked.
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

// The installed callbacks capture this fixture, so they may not outlive it: SetUp() installs them
// and TearDown() takes them out again. Tests steer them through the member fields, which the
// callbacks read at the moment a dialog would open, so a field can be changed between two commands
// of one test.
class WebAnimationStackingFlow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure in SetUp() makes the test framework skip the test body, so no test runs
        // without its two folders.
        ASSERT_TRUE(m_files.isValid());
        ASSERT_TRUE(m_out.isValid());
        GUI::SetModalRunner([this](QDialog &dialog) { return answer(dialog); });
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        HDRMainWindow::SetUrlOpener([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
        // The chosen folder is the output folder, which is why the tests can count a page's files
        // below m_out.
        HDRMainWindow::SetFolderDialog([this](QWidget *, const QString &, const QString &) { return m_out.path(); });
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &caption, const QString &start, const QString &, QString *filter) {
                m_saveCaptions << caption;
                m_saveStarts << start;
                // The filter is recorded as it comes in and is not changed, so the preselected
                // format stays the chosen one.
                m_saveFilters << (filter ? *filter : QString());
                // Queued answers are used up first, one per dialog; after that m_savePath is given
                // each time. An empty answer stands for a cancelled dialog.
                return m_saveAnswers.isEmpty() ? m_savePath : m_saveAnswers.takeFirst();
            });
        HDRMainWindow::SetOpenFilesDialog(
            [this](QWidget *, const QString &caption, const QString &, const QString &, QString *, bool) {
                m_openCaptions << caption;
                return m_openFiles;
            });
    }

    void TearDown() override
    {
        // The window is destroyed while its callbacks are still in place, and they are emptied
        // afterwards, before the members they use go away.
        m_pWindow.reset();
        HDRMainWindow::SetUrlOpener({});
        HDRMainWindow::SetFolderDialog({});
        HDRMainWindow::SetSaveFileDialog({});
        HDRMainWindow::SetOpenFilesDialog({});
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    // Stands in for running a modal dialog and returns its result code. The text dialog is filled
    // in and accepted, the kind box gets a click on the button named by m_kindButton, and other
    // dialogs are rejected. An unexpected question is thus answered with a refusal, and its text
    // turns up in m_boxTexts.
    int answer(QDialog &dialog)
    {
        if (dialog.objectName() == QLatin1String("webAnimationTextsDialog")) {
            dialog.findChild<QLineEdit *>(QStringLiteral("webAnimTitle"))->setText(m_title);
            dialog.findChild<QLineEdit *>(QStringLiteral("webAnimAuthor"))->setText(m_author);
            dialog.accept();
            return int(QDialog::Accepted);
        }
        if (dialog.objectName() == QLatin1String("stackKindBox")) {
            for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
                if (button->text() == m_kindButton) {
                    button->click();
                    return dialog.result();
                }
            // Reached when no button carries the text in m_kindButton; a test sets a text such as
            // "none" to cancel the box.
            ++m_iKindBoxesCancelled;
            dialog.reject();
            return int(QDialog::Rejected);
        }
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            m_boxTexts << box->text();
        dialog.reject();
        return int(QDialog::Rejected);
    }

    HDRMainWindow &loaded(int w, int h)
    {
        HDRMainWindow &window = build();
        // Installed again after build(), so the picture is loaded with this answer whatever
        // build() has set.
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        const QString path = m_files.filePath(QStringLiteral("motif.tif"));
        // EXPECT instead of ASSERT, because the fatal form can only be used in functions that
        // return void. A second call in the same test overwrites motif.tif with the new size.
        EXPECT_TRUE(writeTiff16(path, w, h, 1000));
        window.loadImage(path, true);
        return window;
    }

    // The page shows the real crop window in its full mode first; it is
    // confirmed without a crop, so the whole picture is animated.
    bool confirmCropWindowWhenShown(HDRMainWindow &window)
    {
        auto *crop = window.findChild<CCropWindow *>(QStringLiteral("crop_window"));
        if (!crop)
            return false;
        // The click waits for the next event loop to run, which is the crop window's own inside
        // the command. This helper therefore has to be called directly before the command;
        // processing events in between would press the button too early.
        QTimer::singleShot(0, crop, [crop] { crop->BottomControls()->SaveButton()->click(); });
        return true;
    }

    QStringList filesUnder(const QString &folder) const
    {
        QStringList found;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(folder).relativeFilePath(it.next());
        // The iterator promises no order. Sorting puts "ImageSequence/..." before "Web.html"
        // within a page folder, so first() is a frame there.
        found.sort();
        return found;
    }

    // Inputs and outputs are kept in separate folders, so a file count below m_out covers only
    // what the commands wrote.
    QTemporaryDir m_files;
    QTemporaryDir m_out;
    QString m_title = QStringLiteral("Abend");
    // The angle brackets show whether the page escapes the text: "Ana <B>" has to appear as "Ana
    // &lt;B&gt;".
    QString m_author = QStringLiteral("Ana <B>");
    QString m_kindButton = QStringLiteral("Biasframes");
    QString m_savePath;
    QStringList m_saveAnswers; // answered first, one per dialog, before m_savePath
    int m_iKindBoxesCancelled = 0;
    QStringList m_openFiles;
    QList<QUrl> m_opened;
    QStringList m_saveCaptions, m_saveStarts, m_saveFilters, m_openCaptions, m_boxTexts;
};

TEST_F(WebAnimationStackingFlow, PageCommandWritesFramesAndPageAndOpensIt)
{
    HDRMainWindow &w = loaded(96, 64);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_TRUE(w.fileMenu->actions().contains(w.webAnimationPageAct));
    ASSERT_TRUE(w.webAnimationPageAct->isEnabled());
    int width = 0, height = 0;
    w.getWorkingSize(&width, &height);
    ASSERT_GT(width, 0);
    ASSERT_TRUE(confirmCropWindowWhenShown(w));
    w.webAnimationPageAct->trigger();

    const QStringList files = filesUnder(m_out.path());
    // Fourteen frames and the page itself make 15 files.
    ASSERT_EQ(files.size(), 15) << files.join(QLatin1Char(' ')).toStdString();
    // The name of the page folder is generated, so it is taken from the first path: the part
    // before the first slash.
    const QString folder = files.first().section(QLatin1Char('/'), 0, 0);
    EXPECT_TRUE(folder.contains(QStringLiteral("_html_")));
    for (int k = 0; k < 14; ++k) {
        // The frame number is padded to four digits: k = 7 gives "0007.jpg".
        const QString frame = m_out.filePath(folder + QStringLiteral("/ImageSequence/%1.jpg").arg(k, 4, 10, QLatin1Char('0')));
        FIBITMAP *b = FreeImage_Load(FIF_JPEG, QFile::encodeName(frame).constData(), 0);
        ASSERT_NE(b, nullptr) << k;
        EXPECT_EQ(FreeImage_GetWidth(b), unsigned(width)) << "small pictures keep their size";
        EXPECT_EQ(FreeImage_GetHeight(b), unsigned(height));
        FreeImage_Unload(b);
    }
    const QString page = m_out.filePath(folder + QStringLiteral("/Web.html"));
    QFile html(page);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QByteArray text = html.readAll();
    EXPECT_TRUE(text.contains("#cfcfcf\">Abend - Ana &lt;B&gt;</font></br>"));
    EXPECT_FALSE(text.contains('\r'));
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first(), QUrl::fromLocalFile(page));
}

TEST_F(WebAnimationStackingFlow, VideoCommandWritesTheMovieAndLeavesNoFrames)
{
    HDRMainWindow &w = loaded(80, 120);
    ASSERT_TRUE(w.fileMenu->actions().contains(w.webAnimationVideoAct));
    // The capital extension counts as present: the file has to be called "film.MOV", with no
    // second extension added.
    m_savePath = m_out.filePath(QStringLiteral("film.MOV"));
    m_title.clear();
    w.webAnimationVideoAct->trigger();
    ASSERT_EQ(m_saveCaptions, QStringList{QStringLiteral("Video speichern")});
    EXPECT_TRUE(m_saveStarts.first().contains(QStringLiteral("_")));
    EXPECT_EQ(filesUnder(m_out.path()), QStringList{QStringLiteral("film.MOV")});
    QFile movie(m_savePath);
    ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
    const QByteArray data = movie.readAll();
    // A movie of this family starts with a four byte length followed by the type of its first box,
    // so the type stands at bytes 4 to 7.
    EXPECT_EQ(data.mid(4, 4), QByteArray("ftyp"));
    EXPECT_TRUE(data.endsWith(QByteArray("Lavf55.16.102")));
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first(), QUrl::fromLocalFile(m_savePath));
    // The frames were written in a private folder of the per-user folder and are gone.
    for (const QString &name : filesUnder(userFolder()))
        EXPECT_FALSE(name.endsWith(QStringLiteral(".jpg"))) << name.toStdString();

    // A cancelled dialog writes nothing and opens nothing.
    m_savePath.clear();
    w.webAnimationVideoAct->trigger();
    // The one address is from the first run; the cancelled run may not add a second.
    EXPECT_EQ(m_opened.size(), 1);
}

TEST_F(WebAnimationStackingFlow, TheDocksWebAnimationButtonWritesThePage)
{
    HDRMainWindow &w = loaded(64, 48);
    ASSERT_NE(w.m_pPostProcessingDockWidget, nullptr);
    ASSERT_TRUE(confirmCropWindowWhenShown(w));
    auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(w.m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    // The button a user presses, not the slot behind it.
    ASSERT_TRUE(dock->m_pWebAnimSaveButton->isEnabled());
    dock->m_pWebAnimSaveButton->click();
    const QStringList files = filesUnder(m_out.path());
    EXPECT_EQ(files.size(), 15);
    ASSERT_EQ(m_opened.size(), 1);
    // Only the end of the path is compared, because the page folder has a generated name.
    EXPECT_TRUE(m_opened.first().toLocalFile().endsWith(QStringLiteral("/Web.html")));
}

TEST_F(WebAnimationStackingFlow, AFrameThatCannotBeWrittenStopsTheMovie)
{
    HDRMainWindow &w = loaded(64, 48);
    m_savePath = m_out.filePath(QStringLiteral("film"));
    // The per-user folder, where the frames are written, is a plain file
    // for this one command.
    const QString user = QDir::cleanPath(userFolder());
    // cleanPath() has removed a trailing slash, so the suffix names a sibling of the folder and
    // not an entry inside it. With the folder out of the way, a plain file can take its name.
    ASSERT_TRUE(QDir().rename(user, user + QStringLiteral(".moved")));
    writeFile(user, "not a folder");
    w.saveWebAnimationVideo(QStringLiteral("T"), QString(), 80);
    // The file has to go before the folder can take its name back, and this happens before the
    // results are checked so that the later steps find the folder in place.
    QFile::remove(user);
    ASSERT_TRUE(QDir().rename(user + QStringLiteral(".moved"), user));
    EXPECT_FALSE(QFile::exists(m_savePath + QStringLiteral(".mov")));
    EXPECT_TRUE(filesUnder(m_out.path()).isEmpty());
    EXPECT_TRUE(m_opened.isEmpty()) << "a movie that was not written is never handed to the player";
}

// Pictures of one pixel width or height: the page gets its fourteen frames
// at the frame size of the picture the window works on, and the movie its
// fourteen 800 x 600 frames.
TEST_F(WebAnimationStackingFlow, OnePixelPicturesMakePageAndMovie)
{
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {1, 40}, {40, 1}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.w).arg(size.h).toStdString());
        // Starts each size with an empty output folder, so the 15 files belong to this size alone.
        // removeRecursively() deletes the folder itself as well, hence the mkpath().
        QDir(m_out.path()).removeRecursively();
        QDir().mkpath(m_out.path());
        m_opened.clear();
        m_boxTexts.clear();
        HDRMainWindow &w = loaded(size.w, size.h);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        // Confirms without touching the crop data, so no crop is applied. The runner belongs to
        // the window and is set on each newly loaded one.
        w.setCropDialogRunner([](int, SCropData *) { return true; });
        w.saveWebAnimationPage(QStringLiteral("T"), QStringLiteral("A"), 80);
        QStringList files = filesUnder(m_out.path());
        ASSERT_EQ(files.size(), 15) << files.join(QLatin1Char(' ')).toStdString();
        const QString frame = m_out.filePath(files.first());
        FIBITMAP *b = FreeImage_Load(FIF_JPEG, QFile::encodeName(frame).constData(), 0);
        ASSERT_NE(b, nullptr);
        int width = 0, height = 0;
        ASSERT_NE(w.getResultImage(&width, &height), nullptr);
        // The expected size is computed from the result image by PageFrameSize(), so this ties the
        // written frames to that function and not to fixed numbers.
        EXPECT_EQ(QSize(int(FreeImage_GetWidth(b)), int(FreeImage_GetHeight(b))),
                  WebAnimation::PageFrameSize(width, height));
        FreeImage_Unload(b);
        ASSERT_EQ(m_opened.size(), 1);

        m_savePath = m_out.filePath(QStringLiteral("film"));
        w.saveWebAnimationVideo(QStringLiteral("T"), QString(), 80);
        // QFileInfo reports size 0 for a file that does not exist, so this fails for a missing
        // movie too.
        EXPECT_TRUE(QFileInfo(m_savePath + QStringLiteral(".mov")).size() > 36);
        ASSERT_EQ(m_opened.size(), 2);
        EXPECT_EQ(m_opened.last(), QUrl::fromLocalFile(m_savePath + QStringLiteral(".mov")));
        EXPECT_TRUE(m_boxTexts.isEmpty()) << m_boxTexts.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(WebAnimationStackingFlow, PageEndsWhenTheCropWindowIsNotConfirmed)
{
    HDRMainWindow &w = loaded(64, 48);
    int crops = 0;
    w.setCropDialogRunner([&crops](int mode, SCropData *) {
        EXPECT_EQ(mode, 0); // the full window, with its output controls
        ++crops;
        return false;
    });
    w.saveWebAnimationPage(QStringLiteral("T"), QStringLiteral("A"), 80);
    EXPECT_EQ(crops, 1);
    EXPECT_TRUE(filesUnder(m_out.path()).isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
    // Without a picture nothing is asked at all.
    HDRMainWindow &empty = build();
    // Called directly, past the disabled command, so the method itself has to end without a
    // picture.
    empty.saveWebAnimationPage(QStringLiteral("T"), QStringLiteral("A"), 80);
    EXPECT_FALSE(empty.webAnimationPageAct->isEnabled());
    EXPECT_TRUE(filesUnder(m_out.path()).isEmpty());
}

TEST_F(WebAnimationStackingFlow, StackCommandSavesTheMeanUnderItsProposedName)
{
    HDRMainWindow &w = build();
    ASSERT_TRUE(w.fileMenu->actions().contains(w.stackImagesAct));
    // Without the remembered format the dialog starts from its default, and the value checked at
    // the end of the run must come from this run.
    QFile::remove(LastSaveFormatFilePath());
    ASSERT_TRUE(writeTiff16(m_files.filePath(QStringLiteral("b2.tif")), 12, 8, 3000));
    ASSERT_TRUE(writeTiff16(m_files.filePath(QStringLiteral("b1.tif")), 12, 8, 1000));
    ASSERT_TRUE(writeTiff16(m_files.filePath(QStringLiteral("b3.tif")), 8, 12, 9000)); // other size: skipped
    // The order is mixed on purpose of the name check: b1 is picked last but names the result, and
    // "_plus_1" counts the one other picture that was stacked, as b3 has another size.
    m_openFiles = {m_files.filePath(QStringLiteral("b2.tif")), m_files.filePath(QStringLiteral("b3.tif")),
                   m_files.filePath(QStringLiteral("b1.tif"))};
    // The proposed name is taken as it stands: the chosen type's extension is added.
    m_saveAnswers = {m_out.filePath(QStringLiteral("master"))};
    // The queued answer is used by the dialog; this is the path where the result is expected once
    // ".tiff" has been added.
    m_savePath = m_out.filePath(QStringLiteral("master.tiff"));
    w.stackImagesAct->trigger();

    EXPECT_EQ(m_openCaptions, QStringList{QStringLiteral("BIASframes auswählen")});
    ASSERT_EQ(m_saveStarts.size(), 1);
    EXPECT_TRUE(m_saveStarts.first().endsWith(QStringLiteral("/b1_plus_1_Masterbias")))
        << m_saveStarts.first().toStdString();
    EXPECT_EQ(m_saveFilters.first(), QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(m_saveCaptions.first(), QStringLiteral("gestapeltes Bild speichern"));
    FIBITMAP *mean = FreeImage_Load(FIF_TIFF, QFile::encodeName(m_savePath).constData(), 0);
    ASSERT_NE(mean, nullptr);
    // The pixel type is checked before the scan line is cast to 16-bit pixels, since another type
    // would have a different layout.
    ASSERT_EQ(FreeImage_GetImageType(mean), FIT_RGB16);
    const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(mean, 0));
    EXPECT_EQ(row[0].blue, 2000); // (1000 + 3000) / 2
    FreeImage_Unload(mean);
    QSettings formats(LastSaveFormatFilePath(), QSettings::IniFormat);
    EXPECT_EQ(formats.value(QStringLiteral("lastSavedStackFormat")).toInt(), 2);
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Der Stacking Vorgang ist abgeschlossen.")});
    EXPECT_FALSE(QDir(QDir::tempPath() + QStringLiteral("/OrmandaStacking")).exists());

    // A save that fails offers the dialog again; giving up there ends with
    // a box that says the stack was not saved.
    m_kindButton = QStringLiteral("Biasframes");
    m_boxTexts.clear();
    m_saveStarts.clear();
    // The first answer points into a folder that does not exist, so the save fails; the second is
    // empty and cancels the repeated dialog.
    m_saveAnswers = {m_out.filePath(QStringLiteral("missing/master")), QString()};
    w.stackImagesAct->trigger();
    EXPECT_EQ(m_saveStarts.size(), 2) << "the dialog is offered again";
    EXPECT_FALSE(QFile::exists(m_out.filePath(QStringLiteral("missing/master.tiff"))));
    EXPECT_EQ(m_boxTexts, QStringList{QStringLiteral("Das gestapelte Bild wurde nicht gespeichert.")});
    const qsizetype savesBefore = m_saveStarts.size();

    // Selections that stack nothing: nothing is saved and no save dialog
    // opens. A cancelled kind box or an empty selection ends silently, and
    // so does a run that stacked nothing: the progress window lists its errors.
    writeFile(m_files.filePath(QStringLiteral("empty.tif")), QByteArray());
    writeFile(m_files.filePath(QStringLiteral("text.tif")), "no picture");
    // The kind box comes before the file dialog, so cancelling it shows 0 file dialogs, while an
    // empty or unreadable selection has shown 1.
    const struct {
        const char *what;
        const char *kind;
        QStringList files;
        int fileDialogs; // file dialogs shown by the run
        QStringList boxes;
    } cases[] = {
        {"kind box cancelled", "none", {m_files.filePath(QStringLiteral("b1.tif"))}, 0, {}},
        {"empty selection", "Darkframes", {}, 1, {}},
        {"unreadable files only", "Flatframes",
         {m_files.filePath(QStringLiteral("empty.tif")), m_files.filePath(QStringLiteral("text.tif")),
          m_files.filePath(QStringLiteral("missing.tif"))},
         1, {}},
    };
    // The mean saved earlier is removed, otherwise the check that nothing was written would find
    // the old file.
    QFile::remove(m_savePath);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_kindButton = QLatin1String(c.kind);
        m_openFiles = c.files;
        m_boxTexts.clear();
        // The captions add up over the whole test, so a run is judged by the difference.
        const qsizetype openBefore = m_openCaptions.size();
        w.stackImagesAct->trigger();
        EXPECT_EQ(m_openCaptions.size() - openBefore, c.fileDialogs);
        EXPECT_EQ(m_boxTexts, c.boxes);
        EXPECT_EQ(m_saveStarts.size(), savesBefore);
        EXPECT_FALSE(QFile::exists(m_savePath));
    }
    // Only "none" matches no button; the other two cases get past the kind box.
    EXPECT_EQ(m_iKindBoxesCancelled, 1);
}

} // namespace web_animation_stacking_flow
} // namespace
