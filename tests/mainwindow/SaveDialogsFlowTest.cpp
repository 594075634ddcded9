// The save dialogs that complete the chosen name (an extension, a number)
// before they write: the file that would be replaced is asked about first,
// "Nein" leaves it as it was, and every dialog starts in the folder of the
// picture the user works on, never at the root.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposureSeries.h"
#include "gui/HDRDialogBases.h"
#include "app/ProgressService.h"
#include "model/export/CSaveFormats.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/textures/CUserTextures.h"

#include <FreeImage.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QPushButton>

#include <functional>

namespace {
namespace save_dialogs_flow {

// Writes a 24-bit test picture in the given format. False means that the bitmap could not be
// allocated or the file not saved.
bool writePicture(const QString &path, FREE_IMAGE_FORMAT format, int w, int h)
{
    FIBITMAP *b = FreeImage_Allocate(w, h, 24);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        BYTE *line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x) {
            // Three bytes per pixel. The casts wrap at 256: x = 36 gives 252 and x = 37 gives 3.
            line[3 * x] = BYTE(x * 7);
            line[3 * x + 1] = BYTE(y * 5);
            line[3 * x + 2] = BYTE(90);
        }
    }
    const bool ok = FreeImage_Save(format, b, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(b);
    return ok;
}

// MD5 of the whole file, used to see whether a save touched it. A file that can't be opened gives
// an empty array, which differs from any real 16-byte digest.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
}

// Everything before the last slash: "/w/pictures/x" gives "/w/pictures", and "/x" gives an empty
// string.
QString folderOf(const QString &path) { return path.left(path.lastIndexOf(QLatin1Char('/'))); }

// Replaces the file dialogs with functions that log their start in m_starts, and answers the
// replace question while logging its text in m_questions. A test sets m_fileAnswer and m_bReplace,
// runs one command and checks both logs. Since the save dialog's answer depends on the length of
// m_starts, clear() has to come before each new command.
class SaveDialogsFlow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_work.isValid());
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        // The replace question is answered as m_bReplace says; the stacking
        // command asks for the kind of frames first.
        m_onDialog = [this](QDialog &dialog) {
            // Other dialogs return false here, so this handler leaves them unanswered.
            auto *box = qobject_cast<HDRMessageBox *>(&dialog);
            if (!box || dialog.objectName() != QLatin1String("replaceFileBox"))
                return false;
            // The text is taken before the click, which closes the box.
            m_questions << box->text();
            (m_bReplace ? box->yesButton() : box->noButton())->click();
            return true;
        };
        m_answersFor.insert(QStringLiteral("stackKindBox"), QStringLiteral("Biasframes"));
        answerBoxes();
        // The first answer is the given one, every later one a cancel.
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &, const QString &start, const QString &, QString *) {
                m_starts << start;
                // "Nein" brings the dialog back. Giving the same name again would raise the same
                // question again without end, so the second dialog is cancelled.
                if (m_starts.size() > 1)
                    return QString();
                // Null, not merely empty, stands for accepting the proposed path.
                return m_fileAnswer.isNull() ? start : m_fileAnswer;
            });
        HDRMainWindow::SetOpenFilesDialog(
            [this](QWidget *, const QString &, const QString &folder, const QString &, QString *, bool) {
                // Open dialogs get a bare folder, save dialogs a file path. The added "/x" lets
                // folderOf() treat both alike: "/w/pictures" is logged as "/w/pictures/x" and
                // comes back as "/w/pictures".
                m_starts << folder + QStringLiteral("/x");
                return QStringList();
            });
        HDRMainWindow::SetProjectOpenDialog([this](QWidget *, const QString &, const QString &folder, const QString &) {
            m_starts << folder + QStringLiteral("/x");
            return QString();
        });
    }

    void TearDown() override
    {
        // The window is destroyed before the replacements that capture this fixture are taken
        // away.
        m_pWindow.reset();
        HDRMainWindow::SetSaveFileDialog({});
        HDRMainWindow::SetOpenFilesDialog({});
        HDRMainWindow::SetProjectOpenDialog({});
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    // Builds a window and loads the picture into it. A failed load is reported here but does not
    // stop the test, as the function has to return a reference.
    HDRMainWindow &opened(const QString &picture)
    {
        HDRMainWindow &w = build();
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(false);
        w.loadImage(picture, true);
        EXPECT_NE(w.m_pExposureSeries, nullptr);
        return w;
    }

    // Empties the logs only; m_fileAnswer and m_bReplace keep their values.
    void clear()
    {
        m_starts.clear();
        m_questions.clear();
    }

    QTemporaryDir m_work;
    QString m_fileAnswer; // the save dialog's answer; null: accept the proposal
    bool m_bReplace = false;
    QStringList m_starts, m_questions;
};

TEST_F(SaveDialogsFlow, AcceptingTheProposedResultNameAsksBeforeTheSourceIsReplaced)
{
    const QString source = m_work.filePath(QStringLiteral("Storm.jpg"));
    ASSERT_TRUE(writePicture(source, FIF_JPEG, 64, 48));
    // Taken before the window opens the file, so that loading is covered by the comparison too.
    const QByteArray before = digest(source);
    QFile::remove(LastSaveFormatFilePath());
    // Makes JPEG the last used format. The accepted proposal "Storm" is then completed to
    // "Storm.jpg", which is the opened source itself. This has to follow the removal of the
    // settings file above.
    StoreLastSavedFormat(QStringLiteral("/x/last.jpg"));
    HDRMainWindow &w = opened(source);

    // m_fileAnswer is null, so the proposal is accepted; the question gets "Nein", the second
    // dialog is cancelled, and the save reports false.
    EXPECT_FALSE(w.saveResultImage(QString(), false));
    ASSERT_FALSE(m_starts.isEmpty());
    EXPECT_EQ(m_starts.first().toStdString(), m_work.filePath(QStringLiteral("Storm")).toStdString())
        << "the proposal stays the picture's name in its folder";
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_TRUE(m_questions.first().contains(QStringLiteral("Storm.jpg"))) << m_questions.first().toStdString();
    EXPECT_EQ(m_starts.size(), 2) << "\"Nein\" shows the dialog again";
    EXPECT_EQ(digest(source), before) << "the source is left byte for byte";

    // With the log emptied, the next dialog counts as the first again and accepts the proposal
    // instead of cancelling.
    clear();
    m_bReplace = true;
    EXPECT_TRUE(w.saveResultImage(QString(), false));
    EXPECT_EQ(m_questions.size(), 1);
    EXPECT_NE(digest(source), before) << "\"Ja\" replaces it";
}

TEST_F(SaveDialogsFlow, EveryCompletingDialogAsksOnTheFileItWritesAndStartsInThePicturesFolder)
{
    const QString pictures = m_work.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString picture = pictures + QStringLiteral("/motif.tif");
    ASSERT_TRUE(writePicture(picture, FIF_TIFF, 40, 30));
    QFile::remove(LastSaveFormatFilePath());
    HDRMainWindow &w = opened(picture);
    // Twelve 16-bit values for the 4 x 3 mask handed to saveMaskImage() below.
    const unsigned short mask[4 * 3] = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};

    struct SCase {
        const char *what;
        QString answer;   // what the user types (no extension)
        QString existing; // the file the save would write
        std::function<void()> run;
    };
    const QString base = pictures + QStringLiteral("/out");
    // The typed name is the same in every row; what differs is the completion. For the series
    // export "out" becomes "out_01.tiff", so the question must be about the numbered file and not
    // about "out".
    const SCase cases[] = {
        {"result", base, base + QStringLiteral(".jpg"), [&] { w.saveResultImage(QString(), false); }},
        {"project", base, base + QStringLiteral(".verdaneProject"), [&] { w.saveProjectAs(); }},
        {"series export", base, base + QStringLiteral("_01.tiff"), [&] { w.exportExposureSeries(); }},
        {"mask", base, base + QStringLiteral(".tiff"), [&] { w.saveMaskImage(4, 3, mask); }},
        {"web animation", base, base + QStringLiteral(".mov"),
         [&] { w.saveWebAnimationVideo(QStringLiteral("T"), QStringLiteral("A"), 80); }},
        {"texture", base, base + QStringLiteral(".jpg"),
         [&] { w.saveTextureAsImage(QString(), UserTextures::kFirstSlot); }},
        {"texture database", base, base + QStringLiteral(".tdb"), [&] { w.saveTextureDatabase(QString()); }},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(LastSaveFormatFilePath()); // nothing remembered: a fresh session's first dialog
        // The target exists before the command runs, with content that no export would produce.
        writeFile(c.existing, "keep");
        clear();
        m_fileAnswer = c.answer;
        c.run();
        ASSERT_FALSE(m_starts.isEmpty());
        EXPECT_EQ(folderOf(m_starts.first()).toStdString(), pictures.toStdString());
        // Exactly one question: none would mean a silent overwrite, and a second would mean that
        // the cancelled dialog still led to a file.
        ASSERT_EQ(m_questions.size(), 1);
        EXPECT_TRUE(m_questions.first().contains(QFileInfo(c.existing).fileName()))
            << m_questions.first().toStdString();
        QFile kept(c.existing);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // m_bReplace is still false, so the answer was "Nein" and the old bytes must be there.
        EXPECT_EQ(kept.readAll(), QByteArray("keep"));
        // Rows share target names, "out.jpg" for instance, so each one cleans up after itself.
        QFile::remove(c.existing);
    }
}

TEST_F(SaveDialogsFlow, OpenDialogsStartInThePicturesFolderOrARememberedOneNeverTheRoot)
{
    const QString pictures = m_work.filePath(QStringLiteral("pictures"));
    const QString remembered = m_work.filePath(QStringLiteral("remembered"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(QDir().mkpath(remembered));
    const QString picture = pictures + QStringLiteral("/motif.tif");
    ASSERT_TRUE(writePicture(picture, FIF_TIFF, 40, 30));
    // For the root, "/" plus "/x.tif" is stored further down. It has to be passed over just as if
    // nothing were remembered.
    const struct {
        const char *what;
        QString remembered; // empty: nothing remembered
        QString expected;   // with the picture still open
    } folders[] = {
        {"nothing remembered", QString(), pictures},
        {"the root remembered", QStringLiteral("/"), pictures},
        {"a remembered folder", remembered, remembered},
    };
    // Stacking closes the picture before it asks for the frames: its
    // fall-back is the home folder.
    const struct {
        const char *what;
        bool keepsPicture;
        std::function<void(HDRMainWindow &)> run;
    } dialogs[] = {
        {"texture image", true, [](HDRMainWindow &w) { w.selectImageFile(); }},
        {"texture database", true, [](HDRMainWindow &w) { w.selectTextureDatabaseOpenFile(); }},
        {"project save", true, [](HDRMainWindow &w) { w.saveProjectAs(); }},
        {"stacking frames", false, [](HDRMainWindow &w) { w.stackImagesAct->trigger(); }},
    };
    for (const auto &f : folders) {
        for (const auto &d : dialogs) {
            SCOPED_TRACE(std::string(f.what) + ", " + d.what);
            // A new window for each pair, because the stacking command closes the picture the
            // other commands rely on.
            HDRMainWindow &w = opened(picture);
            // Comes after the picture is loaded, so that a folder remembered by loading can't
            // replace the one under test.
            QFile::remove(LastSaveFormatFilePath());
            if (!f.remembered.isEmpty())
                HDRMainWindow::storeLastDialogPath(f.remembered + QStringLiteral("/x.tif"),
                                                   QStringLiteral("lastDialogPath"), true);
            // Has to follow opened(), so that the first entry in m_starts belongs to the command
            // under test.
            clear();
            // Null accepts the proposal, so the project save may really write a file. If a later
            // round meets that file, a question and a second dialog may follow, but only the first
            // start is checked.
            m_fileAnswer = QString();
            d.run(w);
            ASSERT_FALSE(m_starts.isEmpty());
            // Stacking with nothing usable remembered expects the home folder, since its picture
            // is closed by then. With the folder "remembered" it expects that folder, like the
            // other commands.
            const QString expected = d.keepsPicture || f.expected == remembered ? f.expected : QDir::homePath();
            EXPECT_EQ(folderOf(m_starts.first()).toStdString(), expected.toStdString());
            EXPECT_NE(folderOf(m_starts.first()), QDir::currentPath()) << "never the program's folder";
        }
    }
}

} // namespace save_dialogs_flow
} // namespace
