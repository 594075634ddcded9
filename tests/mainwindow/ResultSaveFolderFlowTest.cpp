// The folder the "Ergebnisbild speichern" dialog starts in: the options'
// results folder, else the remembered folder, else the picture's folder,
// else the home folder; never the root or the program's own folder.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposureSeries.h"
#include "app/ProgressService.h"
#include "model/export/CSaveFormats.h"
#include "windows/options/HDROptionsWindow.h"

#include <FreeImage.h>

#include <QCheckBox>

namespace {
namespace result_save_folder_test {

// Writes a small 16-bit RGB TIFF for the tests to open. It returns false when the bitmap can't be
// allocated or saved, so callers assert on it before they load the picture.
bool writeTiff16(const QString &path, int w, int h)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        // The cast keeps the low 16 bits, so the ramp wraps: in row 0, x = 215 gives 65500 and x =
        // 216 gives 264.
        for (int x = 0; x < w; ++x)
            line[x].red = line[x].green = line[x].blue = WORD(1000 + x * 300 + y * 200);
    }
    // The result is kept in a variable so that the bitmap is unloaded on success and failure
    // alike.
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

// Puts a function in place of the save dialog, notes the path the dialog would start with, and
// cancels. The tests prepare settings and files, build a window, and read the folder back through
// resultDialogFolder().
class ResultSaveFolderTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_work.isValid());
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &caption, const QString &start, const QString &, QString *) {
                if (caption == QLatin1String("Ergebnisbild speichern"))
                    m_resultStart = start;
                // The null string cancels the result dialog, so no picture is written. Other save
                // dialogs get m_projectAnswer, which is null too until a test sets it.
                return caption == QLatin1String("Ergebnisbild speichern") ? QString() : m_projectAnswer;
            });
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
    }
    void TearDown() override
    {
        // The window goes while the replacements are still in place; they capture this fixture and
        // must not outlive it.
        m_pWindow.reset();
        HDRMainWindow::SetSaveFileDialog({});
        SetProgressOptionReader({});
        MainWindowTest::TearDown();
    }

    HDRMainWindow &window(const QString &commandLine = QString())
    {
        HDRMainWindow &w = build(commandLine);
        // Set again after build(), so that this answer holds even if creating the window installs
        // a reader of its own.
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        // The crop window is not part of this road.
        g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(false);
        return w;
    }

    // The folder part of the start path of the result dialog.
    QString resultDialogFolder(HDRMainWindow &w)
    {
        // Without this, the start path of an earlier call could pass for the present one.
        m_resultStart.clear();
        w.saveResultImage();
        EXPECT_FALSE(m_resultStart.isEmpty()) << "the dialog was shown";
        // "/tmp/w/pictures/photo" gives "/tmp/w/pictures". A start at the root, "/photo", gives an
        // empty string and so fails the comparison with a real folder.
        return m_resultStart.left(m_resultStart.lastIndexOf(QLatin1Char('/')));
    }

    QString makeFolder(const QString &name)
    {
        const QString path = m_work.path() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir m_work;
    QString m_resultStart, m_projectAnswer;
};

TEST_F(ResultSaveFolderTest, StartsInTheResultsThenTheRememberedThenThePicturesFolder)
{
    const QString pictures = makeFolder(QStringLiteral("pictures"));
    const QString remembered = makeFolder(QStringLiteral("remembered"));
    const QString results = makeFolder(QStringLiteral("results"));
    const QString gone = m_work.path() + QStringLiteral("/gone");
    const QString picture = pictures + QStringLiteral("/photo.tif");
    ASSERT_TRUE(writeTiff16(picture, 320, 200));

    struct SCase {
        const char *what;
        QString remembered; // empty: no lastsaveformat.ini at all
        QString results;
        QString expected;
    };
    // The last row sets both folders, which shows that the results folder wins over the remembered
    // one.
    const SCase cases[] = {
        {"first save of a session", QString(), QString(), pictures},
        {"a remembered folder wins", remembered, QString(), remembered},
        {"a remembered folder that is gone", gone, QString(), pictures},
        {"the results folder of the options", remembered, results, results},
    };
    for (const SCase &c : cases) {
        // Each round starts with nothing remembered, whatever the round before left behind.
        QFile::remove(LastSaveFormatFilePath());
        if (!c.remembered.isEmpty())
            HDRMainWindow::storeLastDialogPath(c.remembered + QStringLiteral("/x.tif"), QStringLiteral("lastDialogPath"),
                                               true);
        {
            // The block ends before the window is built, because QSettings writes its changes out
            // at the latest when it is destroyed. An empty value is written as well, which
            // replaces that of an earlier round.
            QSettings options(userFolder() + QStringLiteral("options.ini"), QSettings::IniFormat);
            options.setValue(QStringLiteral("paths/results"), c.results);
        }
        HDRMainWindow &w = window();
        w.loadImage(picture, true);
        ASSERT_NE(w.m_pExposureSeries, nullptr) << c.what;
        EXPECT_EQ(resultDialogFolder(w).toStdString(), c.expected.toStdString()) << c.what;
    }
}

TEST_F(ResultSaveFolderTest, AProjectFromTheCommandLineStartsInItsPicturesFolderOrHome)
{
    const QString pictures = makeFolder(QStringLiteral("pictures"));
    const QString picture = pictures + QStringLiteral("/photo.tif");
    ASSERT_TRUE(writeTiff16(picture, 320, 200));
    m_projectAnswer = m_work.path() + QStringLiteral("/work.verdaneProject");
    {
        HDRMainWindow &w = window();
        w.loadImage(picture, true);
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        w.saveProjectAs();
        ASSERT_TRUE(QFile::exists(m_projectAnswer));
    }
    // Drops any folder remembered while loading and saving above, so that the start folder has to
    // come from the project.
    QFile::remove(LastSaveFormatFilePath());
    HDRMainWindow &w = window(m_projectAnswer);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    const QString folder = resultDialogFolder(w);
    EXPECT_EQ(folder.toStdString(), pictures.toStdString());
    EXPECT_NE(folder, QDir::currentPath()) << "not the program's folder";

    // The picture's folder is gone: the home folder, not the root.
    m_pWindow.reset();
    QFile::remove(LastSaveFormatFilePath());
    ASSERT_TRUE(QDir(pictures).removeRecursively());
    HDRMainWindow &again = window(m_projectAnswer);
    // The project must still open without its picture file; otherwise there would be no series to
    // save.
    ASSERT_NE(again.m_pExposureSeries, nullptr);
    EXPECT_EQ(resultDialogFolder(again).toStdString(), QDir::homePath().toStdString());
}

} // namespace result_save_folder_test
} // namespace
