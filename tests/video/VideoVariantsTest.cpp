// The video edition's own forms of shared main-window work, driven through a
// real Cinavo main window offscreen: the web animation page and movie, the
// keyboard shortcut table, and the absence of the selective painter.
#include "video/CVideoEdition.h"
#include "tests/video/VideoClips.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIQueries.h"
#include "mainwindow/HDRMainWindow.h"
#include "app/HDRProgressThread.h"
#include "app/IProject.h"
#include "engine/settings/MP_limits.h"
#include "app/ProgressService.h"
#include "model/export/SCropData.h"

#include <algorithm>

#include <FreeImage.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using VideoClips::CClips;

namespace {

// Runs web animation export, shortcut setup and project saving in a window built with the video
// edition installed, then inspects the files, actions and objects that result. SetUp moves the
// process into a temporary program folder and replaces dialogs, the URL opener and the progress
// option with hooks, so a test runs without a user. Tests write their settings first, call
// build(), load a picture or clip and read the results from m_Out and m_Opened. TearDown undoes
// the process-wide hooks, because the next test starts in the same process.
class VideoVariantsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so nothing is written to a
        // folder that does not exist.
        ASSERT_TRUE(m_Program.isValid());
        ASSERT_TRUE(m_Out.isValid());
        // The working directory belongs to the whole process, so the old one is kept for TearDown.
        m_strPrevious = QDir::currentPath();
        QDir().mkpath(m_Program.path() + "/settings");
        writeFile(m_Program.path() + "/settings/cinavopp_v2_test.ini",
                  "[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
        QDir::setCurrent(m_Program.path());
        CShortcutRegistry::SetSettingsFolder(m_Program.path() + "/settings");
        MP_UI_SetVideoEdition(1);
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVideoResolutionModulo(2);
        // Any dialog that goes through this runner is rejected at once instead of waiting
        // offscreen for input.
        GUI::SetModalRunner([](QDialog &dialog) {
            dialog.reject();
            return int(QDialog::Rejected);
        });
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        // Records the address instead of starting a browser or player, and reports success as if
        // it had been opened.
        HDRMainWindow::SetUrlOpener([this](const QUrl &url) {
            m_Opened << url;
            return true;
        });
        HDRMainWindow::SetFolderDialog([this](QWidget *, const QString &, const QString &) { return m_Out.path(); });
        // The path is read when the dialog is asked for, so a test may change m_strSavePath
        // between two saves.
        HDRMainWindow::SetSaveFileDialog(
            [this](QWidget *, const QString &, const QString &, const QString &, QString *) { return m_strSavePath; });
        // Has to come before build(), which expects the new window to have a CVideoEdition.
        CVideoEdition::Install();
        m_strUser = CApplicationSettings::UserDataFolder();
        QDir().mkpath(m_strUser);
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the edition setting it was built with are
        // still in place.
        m_pWindow.reset();
        SetVideoEditionFactory({});
        HDRMainWindow::SetUrlOpener({});
        HDRMainWindow::SetFolderDialog({});
        HDRMainWindow::SetSaveFileDialog({});
        SetProgressOptionReader({});
        GUI::SetModalRunner({});
        MP_UI_SetVideoEdition(0);
        CShortcutRegistry::SetSettingsFolder(QString());
        QDir::setCurrent(m_strPrevious);
    }

    HDRMainWindow &build()
    {
        // Ends the old window before the new one is constructed. Assignment alone would build the
        // new window first and have both alive for a moment.
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test OS"));
        // The pointer is owned by the window and is null if the window has no edition of this
        // type. It is valid only until the next build() or TearDown.
        m_pEdition = dynamic_cast<CVideoEdition *>(m_pWindow->videoEdition());
        // The window installs its own reader; the progress window must never
        // wait for a click here.
        SetProgressOptionReader([] { return int(ProgressOptionNever); });
        return *m_pWindow;
    }

    static void writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        // ASSERT returns from this helper only, not from the calling test, and needs a function
        // that returns void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QStringList filesUnder(const QString &folder) const
    {
        QStringList found;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        // Paths are stored relative to the folder, so tests can compare them without knowing the
        // temporary directory.
        while (it.hasNext())
            found << QDir(folder).relativeFilePath(it.next());
        // The iterator promises no order. Sorting makes comparisons with a list and the use of
        // first() repeatable.
        found.sort();
        return found;
    }

    QTemporaryDir m_Program;
    QTemporaryDir m_Out;
    QString m_strPrevious;
    QString m_strUser;
    QString m_strSavePath;
    QList<QUrl> m_Opened;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CVideoEdition *m_pEdition = nullptr;
};

// A mid-grey picture with a white border of 2 % on every side.
bool writeFramedTiff(const QString &path, int w, int h)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    // Whole-number division: 400 x 300 gives a border of 8 columns and 6 rows. A side shorter than
    // 50 pixels would get none.
    const int bx = w / 50, by = h / 50;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x) {
            // At a width of 400 the columns 0 to 7 and 392 to 399 are white.
            const bool border = x < bx || x >= w - bx || y < by || y >= h - by;
            const WORD v = border ? 65535 : 24000;
            line[x] = FIRGB16{v, v, v};
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

} // namespace

TEST_F(VideoVariantsTest, WebAnimationOfAClipAsksNoCropAndWritesFramesAndPage)
{
    ASSERT_TRUE(CClips::Get().ok());
    HDRMainWindow &w = build();
    w.show();
    m_pEdition->loadVideo(CClips::Get().path("clip.mp4"), true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.isVideoLoaded());
    int crops = 0;
    // Counts the calls and declines the crop, so an unwanted question shows up as a number instead
    // of stopping the test.
    w.setCropDialogRunner([&crops](int, SCropData *) {
        ++crops;
        return false;
    });
    int width = 0, height = 0;
    // The size is read before the export, as the frames are expected to have exactly these
    // dimensions.
    w.getWorkingSize(&width, &height);
    ASSERT_GT(width, 0);

    w.saveWebAnimationPage(QStringLiteral("A"), QStringLiteral("B"), 80);
    EXPECT_EQ(crops, 0) << "the video edition asks nothing after the folder";
    const QStringList files = filesUnder(m_Out.path());
    // 14 frames and one page. An extra or missing file fails here, before the single names are
    // used.
    ASSERT_EQ(files.size(), 15) << files.join(' ').toStdString();
    // The part before the first slash is the folder that the export made inside m_Out. Its full
    // name is not known in advance, so it is taken from the result.
    const QString folder = files.first().section('/', 0, 0);
    EXPECT_TRUE(folder.contains("_html_"));
    for (int k = 0; k < 14; ++k) {
        // Four digits with leading zeros, from 0000.jpg to 0013.jpg.
        const QString frame = m_Out.filePath(folder + QStringLiteral("/ImageSequence/%1.jpg").arg(k, 4, 10, QChar('0')));
        FIBITMAP *b = FreeImage_Load(FIF_JPEG, QFile::encodeName(frame).constData(), 0);
        ASSERT_NE(b, nullptr) << k;
        EXPECT_EQ(FreeImage_GetWidth(b), unsigned(width));
        EXPECT_EQ(FreeImage_GetHeight(b), unsigned(height));
        FreeImage_Unload(b);
    }
    QFile page(m_Out.filePath(folder + "/Web.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("#cfcfcf\">A - B</font></br>"));
    EXPECT_TRUE(html.contains("V1.14.03607"));
    ASSERT_EQ(m_Opened.size(), 1);
    // The page itself is opened, not its folder or a frame.
    EXPECT_EQ(m_Opened.first(), QUrl::fromLocalFile(page.fileName()));
}

TEST_F(VideoVariantsTest, MovieIsAQuickTimeFileThatFfprobeReads)
{
    ASSERT_TRUE(CClips::Get().ok());
    HDRMainWindow &w = build();
    w.show();
    m_pEdition->loadVideo(CClips::Get().path("clip.mp4"), true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.m_pExposureSeries);
    // Given without an ending on purpose: the export has to add ".mov" itself.
    m_strSavePath = m_Out.filePath("clip");
    w.saveWebAnimationVideo(QStringLiteral("A"), QStringLiteral("B"), 80);
    const QString movie = m_Out.filePath("clip.mov");
    ASSERT_TRUE(QFile::exists(movie));
    // The movie is the only file in the output folder, so no frames or page were left beside it.
    EXPECT_EQ(filesUnder(m_Out.path()), QStringList{"clip.mov"});
    ASSERT_EQ(m_Opened.size(), 1);
    EXPECT_EQ(m_Opened.first(), QUrl::fromLocalFile(movie));
    QByteArray probe;
    // With -count_frames ffprobe decodes the stream and counts, so nb_read_frames shows that the
    // frames can be read and not just what the header states. The compact form joins fields with
    // "|", which the width and height check relies on.
    ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(),
                                {"-v", "error", "-count_frames", "-show_entries",
                                 "stream=codec_type,codec_name,width,height,nb_read_frames", "-of", "compact", movie},
                                &probe));
    const QString streams = QString::fromUtf8(probe);
    EXPECT_TRUE(streams.contains("codec_type=video")) << streams.toStdString();
    EXPECT_TRUE(streams.contains("codec_name=mjpeg")) << streams.toStdString();
    EXPECT_TRUE(streams.contains("width=800|height=600")) << streams.toStdString();
    EXPECT_TRUE(streams.contains("nb_read_frames=14")) << streams.toStdString();
    // The frames were assembled in the per-user folder and are gone.
    for (const QString &name : filesUnder(m_strUser))
        EXPECT_FALSE(name.endsWith(".jpg")) << name.toStdString();

    // A movie that cannot be written is not handed to the player.
    m_strSavePath = m_Out.filePath("missing/folder/film");
    w.saveWebAnimationVideo(QString(), QString(), 80);
    EXPECT_FALSE(QFile::exists(m_strSavePath + ".mov"));
    // Still the one entry from the first movie, so the failed one added nothing.
    EXPECT_EQ(m_Opened.size(), 1);
}

TEST_F(VideoVariantsTest, MovieFramesLoseAMarginOfThreePercent)
{
    ASSERT_TRUE(CClips::Get().ok());
    HDRMainWindow &w = build();
    w.show();
    const QString picture = m_Out.filePath("framed.tif");
    // The border is 8 and 6 pixels wide, while a margin of 3 % takes 12 and 9, so the cut removes
    // all the white with some room to spare.
    ASSERT_TRUE(writeFramedTiff(picture, 400, 300));
    w.loadExposureLatitude(QStringList{picture}, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.m_pExposureSeries && w.m_pExposureSeries->Count() > 0);
    QFile::remove(picture);
    m_strSavePath = m_Out.filePath("framed.mov");
    // No title and no author: nothing is burnt in.
    w.saveWebAnimationVideo(QString(), QString(), 100);
    // The name already ended in .mov, and the file must exist under exactly that name, without a
    // second ending.
    ASSERT_TRUE(QFile::exists(m_strSavePath));
    QByteArray rgb;
    // Decodes only the first frame and writes it as raw grey, one byte per pixel without a header,
    // so an offset is simply row * 800 + column.
    ASSERT_TRUE(VideoClips::run(VideoClips::ffmpeg(), {"-v", "quiet", "-i", m_strSavePath, "-frames:v", "1", "-f",
                                                       "rawvideo", "-pix_fmt", "gray", "-"},
                                &rgb));
    // Checked before indexing, as the centre is read at offset 240400 of 480000.
    ASSERT_EQ(rgb.size(), 800 * 600);
    // 400 x 300 fills the canvas; the white 2 % border was cut with the
    // margin, so nothing comes near white.
    int brightest = 0, centre = 0;
    // The cast matters where char is signed: white is 255 and would otherwise read as -1, and the
    // border would be missed.
    for (int i = 0; i < rgb.size(); ++i)
        brightest = std::max(brightest, int((unsigned char)rgb[i]));
    centre = (unsigned char)rgb[300 * 800 + 400];
    EXPECT_GT(centre, 40);
    // The limit is relative to the centre, so it does not depend on the grey level that rendering
    // and JPEG coding produce.
    EXPECT_LT(brightest, centre + 40) << "the white border came through";
}

TEST_F(VideoVariantsTest, ShortcutsFollowTheVideoTable)
{
    // Written before build(), because the checks read the shortcuts of the finished window without
    // loading the table again. The file gives keys to image-only actions too, so an empty shortcut
    // below means the key was refused, not absent.
    writeFile(m_Program.path() + "/settings/shortcuts.ini",
              "[Menu]\n"
              "loadVideoAct=Ctrl+L\n"
              "saveResultVideoAct=Ctrl+E\n"
              "saveProjectAct=Ctrl+S\n"
              "loadImageAct=Ctrl+I\n"
              "printResultImageAct=Ctrl+P\n"
              "clipboardResultImageAct=Ctrl+C\n"
              "rawDevelopmentAct=Ctrl+R\n"
              "getUndoAct=Ctrl+Z\n"
              "[Other]\n"
              "zoomIn=Qt::Key_Plus\n"
              "realtimeMode=F5\n"
              "[StencilPainter]\n"
              "zoomIn=PgUp\n"
              "newStencil=Ctrl+N\n");
    HDRMainWindow &w = build();
    ASSERT_NE(m_pEdition, nullptr);
    EXPECT_EQ(m_pEdition->LoadVideoAction()->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_EQ(m_pEdition->SaveVideoAction()->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_EQ(w.saveProjectAct->shortcut(), QKeySequence("Ctrl+S"));
    for (QAction *imageOnly : {w.loadImageAct, w.printResultImageAct, w.clipboardResultImageAct, w.rawDevelopmentAct,
                               w.getUndoAct})
        EXPECT_TRUE(imageOnly->shortcut().isEmpty()) << imageOnly->text().toStdString();
    ASSERT_NE(w.m_pZoomInShortcut, nullptr);
    EXPECT_EQ(w.m_pRealtimeModeShortcut, nullptr) << "the video preview has no real-time mode";
    ASSERT_NE(w.m_pStencilPainter, nullptr) << "the stencil painter is built";
    // Only shortcuts that are direct children of the painter count. One belonging to a widget
    // deeper inside would not be found.
    EXPECT_TRUE(w.m_pStencilPainter->findChildren<QShortcut *>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
        << "but gets no keys";
}

TEST_F(VideoVariantsTest, NoSelectivePainterExistsAndItsProjectDataIsLeftAlone)
{
    ASSERT_TRUE(CClips::Get().ok());
    HDRMainWindow &w = build();
    EXPECT_EQ(w.m_pSelectivePainter, nullptr);
    // findChild searches all levels below the window, so the model would also be found under
    // another child.
    EXPECT_EQ(w.findChild<QObject *>(QStringLiteral("selective_painter_model")), nullptr);
    for (IProject *participant : projectParticipants()) {
        // A participant need not be a QObject. The cast then gives null, and the check below
        // treats it as not being the painter model.
        const auto *object = dynamic_cast<QObject *>(participant);
        EXPECT_FALSE(object && object->objectName() == QLatin1String("selective_painter_model"));
    }

    // Painter work of the image edition in the project's data folder
    // survives a save and an opening in the video edition unchanged.
    w.show();
    w.loadExposureLatitude(QStringList{CClips::Get().path("cover.png")}, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.m_pExposureSeries && w.m_pExposureSeries->Count() > 0);
    // The data folder takes the project's base name: work.cinavoProject goes with work.cinavodata.
    // It is filled before the save, so the save meets existing painter data.
    const QString painter = m_Out.filePath("work.cinavodata/SelectivePainter");
    ASSERT_TRUE(QDir().mkpath(painter));
    writeFile(painter + "/SelectivePainter.ini", "[General]\nLayers=3\n");
    m_strSavePath = m_Out.filePath("work.cinavoProject");
    w.saveProjectAs();
    ASSERT_TRUE(w.lastProjectError().isEmpty()) << w.lastProjectError().toStdString();
    // No file was added to the painter's folder and none was removed.
    EXPECT_EQ(filesUnder(painter), QStringList{"SelectivePainter.ini"});
    QFile ini(painter + "/SelectivePainter.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Compared byte by byte, so even a rewrite with the same settings in another order would be
    // noticed.
    EXPECT_EQ(ini.readAll(), QByteArray("[General]\nLayers=3\n"));
}
