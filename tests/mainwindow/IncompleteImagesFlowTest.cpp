// Pictures that were cut short (a download or copy that stopped half-way)
// open in the real main window with their missing part filled in, and the
// window says so once the picture is on screen: a warning that stays until
// the user dismisses it or opens the next picture. Whole pictures bring no
// warning.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "tests/common/CutImageFiles.h"
#include "app/ProgressService.h"

#include <FreeImage.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include <random>

namespace {
namespace incomplete_images_flow {

class IncompleteImagesFlow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_images.isValid());
        // The question about unsaved work before the next picture is answered
        // "Nein"; the stacking command asks for the kind of frames first, and
        // its closing note is only acknowledged.
        m_answer = QStringLiteral("Nein");
        m_answersFor.insert(QStringLiteral("stackKindBox"), QStringLiteral("Biasframes"));
        m_answersFor.insert(QStringLiteral("Der Stacking Vorgang ist abgeschlossen."), QString());
        answerBoxes();
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
    }
    void TearDown() override
    {
        m_pWindow.reset();
        HDRMainWindow::SetOpenFilesDialog({});
        HDRMainWindow::SetSaveFileDialog({});
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    // Whole and cut copies of a JPEG, a PNG and a TIFF of 320 x 240 with
    // fine noise (so that each half of a compressed file holds about half
    // its rows). The TIFF keeps its directory in front, as cameras and
    // most editors write it.
    void makeFiles()
    {
        std::mt19937 noise(3);
        FIBITMAP *b = FreeImage_Allocate(320, 240, 24);
        ASSERT_NE(b, nullptr);
        for (int y = 0; y < 240; ++y) {
            BYTE *line = FreeImage_GetScanLine(b, y);
            for (int i = 0; i < 320 * 3; ++i)
                line[i] = BYTE(60 + (i * 3 + y) % 120 + int(noise() % 16));
        }
        for (const char *name : {"jpg", "png"}) {
            const QString whole = path(QStringLiteral("whole.") + QLatin1String(name));
            ASSERT_TRUE(FreeImage_Save(name[0] == 'j' ? FIF_JPEG : FIF_PNG, b, QFile::encodeName(whole).constData(),
                                       name[0] == 'j' ? 90 : 0));
        }
        FreeImage_Unload(b);
        const QByteArray tiff = TestSupport::DirectoryFirstTiff(320, 240, 16, [](int x, int y, int c) {
            return 60 + (x * 3 + y + c * 40) % 120;
        });
        ASSERT_TRUE(TestSupport::WriteLeadingPart(path(QStringLiteral("whole.tif")), tiff, tiff.size()));
        for (const char *name : {"jpg", "png", "tif"}) {
            QFile whole(path(QStringLiteral("whole.") + QLatin1String(name)));
            ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
            const QByteArray bytes = whole.readAll();
            ASSERT_TRUE(
                TestSupport::WriteLeadingPart(path(QStringLiteral("cut.") + QLatin1String(name)), bytes, bytes.size() / 2));
        }
    }

    QString path(const QString &name) const { return m_images.path() + QLatin1Char('/') + name; }

    // The warning as the user sees it: a window of its own, shown.
    static QMessageBox *shownWarning()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("IncompleteImageWarning") && w->isVisible())
                return qobject_cast<QMessageBox *>(w);
        return nullptr;
    }

    void open(HDRMainWindow &w, const QString &file)
    {
        w.loadImage(path(file), true);
        ASSERT_NE(w.m_pExposureSeries, nullptr) << file.toStdString();
        ASSERT_EQ(w.m_pExposureSeries->Count(), 1) << file.toStdString();
        ASSERT_EQ(w.m_pExposureSeries->Master()->GetFilePath(), path(file)) << "the picture opened";
    }

    QTemporaryDir m_images;
};

TEST_F(IncompleteImagesFlow, ACutPictureOpensWithAWarningThatStaysUntilDismissedOrTheNextPicture)
{
    makeFiles();
    HDRMainWindow &w = build();
    const QString said = CImageFile::ErrorText(CImageFile::eINCOMPLETE);
    for (const char *ending : {"jpg", "png", "tif"}) {
        SCOPED_TRACE(ending);
        const QString cut = QStringLiteral("cut.") + QLatin1String(ending);
        open(w, cut);
        QMessageBox *warning = shownWarning();
        ASSERT_NE(warning, nullptr) << "the cut picture is on screen with a warning";
        EXPECT_EQ(warning->icon(), QMessageBox::Warning);
        EXPECT_EQ(warning->text(), cut + QStringLiteral(": ") + said);
        EXPECT_FALSE(warning->isModal()) << "the picture can be looked at beside it";
        // It stays while the user works on.
        QApplication::processEvents();
        EXPECT_EQ(shownWarning(), warning);

        // The next picture, a whole one, takes it away and brings none.
        open(w, QStringLiteral("whole.") + QLatin1String(ending));
        EXPECT_EQ(shownWarning(), nullptr) << "no warning for a whole picture";
    }
    // A project opened next takes it away too.
    open(w, QStringLiteral("cut.jpg"));
    ASSERT_NE(shownWarning(), nullptr);
    w.m_strProjectPath = path(QStringLiteral("work.verdaneProject"));
    ASSERT_TRUE(w.writeProjectFile());
    ASSERT_TRUE(w.readProjectFile());
    EXPECT_EQ(shownWarning(), nullptr) << "the project's picture is no cut file";

    // Dismissed by its button; the picture stays.
    open(w, QStringLiteral("cut.png"));
    QMessageBox *warning = shownWarning();
    ASSERT_NE(warning, nullptr);
    ASSERT_EQ(warning->buttons().size(), 1);
    warning->buttons().first()->click();
    EXPECT_EQ(shownWarning(), nullptr);
    EXPECT_EQ(w.m_pExposureSeries->Master()->GetFilePath(), path(QStringLiteral("cut.png")));
    EXPECT_EQ(m_iBoxes, 0) << "no modal box in the way";
}

// A cut picture given on the command line opens before the main window
// shows. A window manager keeps a transient window above its parent only
// when the parent was on screen as the transient window came up: the
// warning comes up (again) after the main window, as its transient window.
TEST_F(IncompleteImagesFlow, TheWarningOfAPictureFromTheCommandLineStaysAboveTheMainWindow)
{
    makeFiles();
    struct CShows : QObject {
        QStringList order;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->isWindow())
                order << (watched->objectName() == QLatin1String("IncompleteImageWarning")
                              ? QStringLiteral("warning")
                              : QString::fromLatin1(watched->metaObject()->className()));
            return false;
        }
    } shows;
    qApp->installEventFilter(&shows);
    HDRMainWindow &w = build(path(QStringLiteral("cut.jpg")));
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_EQ(w.m_pExposureSeries->Master()->GetFilePath(), path(QStringLiteral("cut.jpg")));
    w.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    qApp->removeEventFilter(&shows);
    QMessageBox *warning = shownWarning();
    ASSERT_NE(warning, nullptr) << "the warning is on screen after the main window";
    ASSERT_NE(warning->windowHandle(), nullptr);
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(warning->windowHandle()->transientParent(), w.windowHandle());
    EXPECT_TRUE(warning->windowHandle()->isVisible());
    const qsizetype mainShown = shows.order.indexOf(QStringLiteral("HDRMainWindow"));
    ASSERT_GE(mainShown, 0) << shows.order.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(shows.order.lastIndexOf(QStringLiteral("warning")), mainShown)
        << "shown in this order: " << shows.order.join(QStringLiteral(", ")).toStdString();
}

} // namespace incomplete_images_flow
} // namespace

namespace {
namespace incomplete_images_flow {

// Frames that go into a stack are loaded by the series jobs: a cut one is
// stacked with its filled-in part, and the window says so after the run.
TEST_F(IncompleteImagesFlow, AStackWithACutFrameEndsWithTheWarning)
{
    const auto pattern = [](int x, int y, int c) { return 40 + x * 5 + y * 3 + c * 20; };
    const QByteArray frame = TestSupport::DirectoryFirstTiff(24, 16, 2, pattern);
    ASSERT_TRUE(TestSupport::WriteLeadingPart(path(QStringLiteral("f1.tif")), frame, frame.size()));
    ASSERT_TRUE(TestSupport::WriteLeadingPart(path(QStringLiteral("f2.tif")), frame, frame.size() / 2));
    const QString master = path(QStringLiteral("master.tiff"));
    HDRMainWindow::SetOpenFilesDialog([this](QWidget *, const QString &, const QString &, const QString &, QString *,
                                             bool) { return QStringList{path(QStringLiteral("f1.tif")), path(QStringLiteral("f2.tif"))}; });
    HDRMainWindow::SetSaveFileDialog(
        [master](QWidget *, const QString &, const QString &, const QString &, QString *) { return master; });
    HDRMainWindow &w = build();
    SetProgressOptionReader([] { return int(ProgressOptionNever); });
    w.stackImagesAct->trigger();
    EXPECT_TRUE(QFile::exists(master)) << "the stack was made";
    QMessageBox *warning = shownWarning();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), QStringLiteral("f2.tif: ") + CImageFile::ErrorText(CImageFile::eINCOMPLETE));
    EXPECT_EQ(m_iBoxes, 0);
}

} // namespace incomplete_images_flow
} // namespace
