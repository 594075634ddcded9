// The video edition's main road through the real main window, offscreen:
// open a clip, move along its timeline, export it with the current look.
#include "video/CVideoEdition.h"
#include "tests/video/VideoClips.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "app/CApplicationSettings.h"
#include "postprocessing/CPostProcessing.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIButtons.h"
#include "gui/GUIQueries.h"
#include "mainwindow/HDRMainWindow.h"
#include "app/HDRProgressWindow.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_resample.h"
#include "engine/videoframes/MP_video.h"
#include "engine/display/MP_view.h"
#include "tests/common/TestHome.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"
#include "docks/preview/PreviewRules.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QDropEvent>
#include <QUrl>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using VideoClips::CClips;

namespace {

// Drives a real HDRMainWindow and its CVideoEdition through loading, seeking, dropping and
// exporting, and compares the results with what ffmpeg, ffprobe or the engine's own conversion
// routines give. The fixture sets up one process-wide video edition per test: a temporary program
// folder with one preset, the edition flag, a runner that answers modal dialogs, and the factory,
// and after these the window. TearDown removes the window and then takes these back. Pixels are
// read through master(), which returns a copy, so that two moments can be compared. An export has
// finished when saveVideo() returns, so its result and its file are checked straight after the
// call.
class VideoEditionFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Program.isValid());
        m_strPrevious = QDir::currentPath();
        QDir().mkpath(m_Program.path() + "/settings");
        QFile preset(m_Program.path() + "/settings/cinavopp_v2_test.ini");
        preset.open(QIODevice::WriteOnly);
        preset.write("[General]\nTimeStamp=1\nDisplayName=Test\nCategory=natural\n");
        // Closing flushes QFile's buffer, so the whole preset is on disk before the window is
        // built below.
        preset.close();
        QDir::setCurrent(m_Program.path());
        CShortcutRegistry::SetSettingsFolder(m_Program.path() + "/settings");
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVideoEdition(1);
        MP_UI_SetVideoResolutionModulo(2);
        // Every dialog that goes through this runner is counted and rejected at once, so no test
        // waits for a user. The lambda holds this and must not outlive the fixture, which is why
        // TearDown replaces it. Tests that want to read the dialogs install their own runner after
        // SetUp.
        GUI::SetModalRunner([this](QDialog &dialog) {
            ++m_iBoxes;
            dialog.reject();
            return int(QDialog::Rejected);
        });
        // Install() has to come before the window is made: the next lines already expect the
        // finished window to carry its extension.
        CVideoEdition::Install();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test OS"));
        // The cast gives null when the window has no extension or one of another type, so the
        // tests assert m_pEdition before they use it. The pointer is borrowed; the fixture does
        // not delete it.
        m_pEdition = dynamic_cast<CVideoEdition *>(m_pWindow->videoEdition());
    }
    // The window goes first, while the factory, edition flag, settings folder and runner it was
    // built with are still in force. The working directory is set back before m_Program's
    // destructor deletes the folder, as some systems refuse to remove a directory that is the
    // current one.
    void TearDown() override
    {
        m_pWindow.reset();
        SetVideoEditionFactory({});
        MP_UI_SetVideoEdition(0);
        GUI::SetModalRunner({});
        CShortcutRegistry::SetSettingsFolder(QString());
        QDir::setCurrent(m_strPrevious);
    }

    // Copies the master's 16-bit RGB values, width x height x 3 of them: a 320 x 240 frame gives
    // 230400. Being a copy, the result survives a later load or seek that changes the image.
    // Without a series, master or image the vector is empty, and two empty vectors are equal, so a
    // comparison means something only once an image is known to exist.
    std::vector<unsigned short> master() const
    {
        CExposure *m = m_pWindow->m_pExposureSeries ? m_pWindow->m_pExposureSeries->Master() : nullptr;
        if (!m || !m->m_pImage)
            return {};
        return std::vector<unsigned short>(m->m_pImage, m->m_pImage + (size_t)m->m_iWidth * m->m_iHeight * 3);
    }

    QTemporaryDir m_Program;
    QTemporaryDir m_Out;
    QString m_strPrevious;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CVideoEdition *m_pEdition = nullptr;
    int m_iBoxes = 0;
};

} // namespace

TEST_F(VideoEditionFlowTest, OpenMoveAlongTheTimelineAndExport)
{
    ASSERT_TRUE(CClips::Get().ok());
    ASSERT_NE(m_pEdition, nullptr) << "the video edition's window carries its extension";
    ASSERT_TRUE(m_pWindow->fileMenu);
    EXPECT_TRUE(m_pWindow->fileMenu->actions().contains(m_pEdition->LoadVideoAction()));
    EXPECT_TRUE(m_pWindow->fileMenu->actions().contains(m_pEdition->SaveVideoAction()));
    EXPECT_EQ(m_pEdition->Dock()->objectName(), "video_window");

    m_pWindow->show();
    m_pEdition->loadVideo(CClips::Get().path("clip.mp4"), true);
    // Runs the events that the load has left in the queue, so the checks see the window after
    // them.
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_pWindow->m_pExposureSeries);
    ASSERT_TRUE(m_pWindow->m_pExposureSeries->Master());
    EXPECT_TRUE(m_pWindow->isVideoLoaded());
    EXPECT_EQ(m_pWindow->videoFilePath(), CClips::Get().path("clip.mp4"));
    EXPECT_FALSE(m_pEdition->Dock()->isHidden());
    EXPECT_TRUE(m_pEdition->Dock()->isVisible());
    EXPECT_EQ(m_pEdition->Dock()->m_iDurationMs, 2000);
    const auto first = master();

    // One second on in a 2 s clip: the middle, whose frame becomes the master.
    m_pEdition->Dock()->OnPosRight();
    // Position() is a fraction of the duration: 1000 ms of 2000 ms is 0.5, and the tolerance of
    // 0.01 stands for 20 ms of the clip.
    EXPECT_NEAR(m_pEdition->Dock()->Position(), 0.5f, 0.01f);
    const auto middle = master();
    // The sizes are compared first because vectors of different length are unequal too; the check
    // after it would then pass without the picture having moved on.
    ASSERT_EQ(middle.size(), first.size());
    EXPECT_NE(middle, first);

    // Taken after the seek and before the export, so that the checks below can tell whether the
    // run put the engine's frame index back to where the timeline stands.
    const int frameIndex = MP_UI_GetFrameIndex();
    m_pEdition->saveVideo(m_Out.filePath("export.mp4"));
    EXPECT_EQ(m_pEdition->LastExportResult(), CMovieHandling::eOK);
    ASSERT_TRUE(QFile::exists(m_Out.filePath("export.mp4")));
    const QString streams = CClips::streams(m_Out.filePath("export.mp4"));
    // The stream list is searched for both codecs, so an export that loses the sound track fails
    // here even though its picture is good.
    EXPECT_TRUE(streams.contains("h264")) << qPrintable(streams);
    EXPECT_TRUE(streams.contains("aac")) << qPrintable(streams);
    // The master holds its frame from before the run, unchanged.
    EXPECT_EQ(master(), middle);
    // These checks cover the state around the export: the export mode and frame index in the
    // engine, and the window and the play button, which the user needs again once the run has
    // ended.
    EXPECT_EQ(MP_UI_GetVideoExportMode(), 0);
    EXPECT_EQ(MP_UI_GetFrameIndex(), frameIndex);
    EXPECT_TRUE(m_pWindow->isEnabled());
    EXPECT_TRUE(m_pEdition->Dock()->m_pDstPlay->isEnabled());
}

TEST_F(VideoEditionFlowTest, AFailedFirstLoadLeavesNoClipLoaded)
{
    ASSERT_NE(m_pEdition, nullptr);
    // Plain text under a movie's name: the extension looks right, so it is the content that has to
    // be refused. Nothing was loaded before, so the flag, the path and the dock must be as they
    // were at the start.
    QFile text(m_Out.filePath("notes.mp4"));
    text.open(QIODevice::WriteOnly);
    text.write("no movie\n");
    text.close();
    m_pEdition->loadVideo(text.fileName(), true);
    EXPECT_FALSE(m_pWindow->isVideoLoaded());
    EXPECT_TRUE(m_pWindow->videoFilePath().isEmpty());
    EXPECT_TRUE(m_pEdition->Dock()->isHidden());
    // Without a clip the export does nothing.
    m_pEdition->saveVideo(m_Out.filePath("none.mp4"));
    EXPECT_FALSE(QFile::exists(m_Out.filePath("none.mp4")));
}

// A file that is no readable clip is reported as a picture that cannot be
// opened is, and the clip and project on screen stay as they were.
TEST_F(VideoEditionFlowTest, AnUnreadableClipKeepsTheCurrentWork)
{
    ASSERT_TRUE(CClips::Get().ok());
    ASSERT_NE(m_pEdition, nullptr);
    QStringList logs;
    int questions = 0;
    // Replaces the fixture's runner. The progress window's waiting dialog is known by its object
    // name and hands over the log of its parent window; any other dialog counts as a question. The
    // captures are by reference, so clearing logs and questions in the loop below reaches the
    // runner as well.
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (dialog.objectName() == QLatin1String("ProgressContinue")) {
            if (auto *window = qobject_cast<HDRProgressWindow *>(dialog.parentWidget()))
                logs << window->log()->toPlainText();
        } else {
            ++questions;
        }
        dialog.reject();
        return int(QDialog::Rejected);
    });
    m_pWindow->show();
    const QString clip = CClips::Get().path("clip.mp4");
    m_pEdition->loadVideo(clip, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_pWindow->m_pExposureSeries && m_pWindow->m_pExposureSeries->Master());
    // The good clip's pixels, which each failed load below has to leave untouched.
    const auto before = master();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(logs.isEmpty()) << logs.join("\n").toStdString();

    QFile text(m_Out.filePath("notes.mp4"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no movie\n");
    text.close();
    // The first half of a good clip begins like a real movie but lacks the index, so it fails at
    // another point than the text file, which is no movie from its first byte.
    QFile whole(clip), cut(m_Out.filePath("noindex.mp4"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 2)); // ffmpeg writes the index last
    cut.close();
    // The good clip is not loaded again between the two names, so the second round also shows that
    // the first failure left a state that can take another one.
    for (const char *name : {"notes.mp4", "noindex.mp4"}) {
        SCOPED_TRACE(name);
        logs.clear();
        questions = 0;
        m_pEdition->loadVideo(m_Out.filePath(name), true);
        QCoreApplication::processEvents();
        ASSERT_EQ(logs.size(), 1) << "the progress window waits with the message";
        // The expected line is the file's name, a colon and the message, such as "notes.mp4: Datei
        // konnte nicht geladen werden." It is built with the same translation lookup, so the check
        // does not depend on the German text being shown.
        EXPECT_TRUE(logs[0].contains(QString::fromLatin1(name) + QStringLiteral(": ")
                                     + QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.")))
            << logs[0].toStdString();
        EXPECT_EQ(questions, 0) << "nothing is asked about the work that stays";
        EXPECT_TRUE(m_pWindow->isVideoLoaded());
        EXPECT_EQ(m_pWindow->videoFilePath(), clip);
        EXPECT_EQ(m_pEdition->Dock()->m_SrcDesc.m_strPath, clip);
        EXPECT_TRUE(m_pEdition->Dock()->isVisible());
        ASSERT_TRUE(m_pWindow->m_pExposureSeries);
        // Still the one entry of the good clip: the failed load has neither emptied the series nor
        // added to it.
        EXPECT_EQ(m_pWindow->m_pExposureSeries->Count(), 1);
        EXPECT_EQ(master(), before);
        EXPECT_TRUE(m_pWindow->isEnabled());
    }
    // The clip that stayed still exports.
    m_pEdition->saveVideo(m_Out.filePath("kept.mp4"));
    EXPECT_EQ(m_pEdition->LastExportResult(), CMovieHandling::eOK);
}

TEST_F(VideoEditionFlowTest, DropsOpenClipsAndRefuseEverythingElse)
{
    ASSERT_NE(m_pEdition, nullptr);
    QStringList warnings;
    // Message boxes leave their text in warnings; other dialogs are rejected without being
    // recorded, so a waiting progress window does not count as a warning.
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            warnings << box->text();
        dialog.reject();
        return int(QDialog::Rejected);
    });
    // Builds a drop of local files and returns HandleDrop's answer: true when the edition has
    // dealt with the drop, even by refusing it, and false when the shared handling is to take it.
    // The warnings are cleared first, so they belong to this drop. QDropEvent keeps just a pointer
    // to the mime data, so mime has to live until HandleDrop returns.
    auto drop = [&](const QStringList &paths) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        mime.setUrls(urls);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        warnings.clear();
        return m_pEdition->HandleDrop(&event);
    };
    // Writes a file and returns its full path. The QFile closes, and so flushes, when it leaves
    // scope at the return. EXPECT is used because ASSERT contains a plain return, which does not
    // fit a lambda that returns a value.
    auto make = [&](const QString &name, const QByteArray &data) {
        QFile file(m_Out.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    };
    const QString picture = make("photo.jpg", "");
    const QString notAMovie = make("film.MOV", "text");
    const QString project = make("work.cinavoProject", "[General]\n");
    const QString onlyVideos = HDRMainWindow::tr("Bitte laden Sie nur Videodateien ein.");
    struct Case {
        const char *what;
        QStringList paths;
        QString warning;
    };
    // The two-file case holds a picture as well, yet it expects the warning about the number of
    // files and not the one about their kind.
    const Case refused[] = {
        {"an image", {picture}, onlyVideos},
        {"a folder", {m_Out.path()}, onlyVideos},
        {"two files", {notAMovie, picture}, HDRMainWindow::tr("Bitte nur eine Video-Datei einladen.")},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(drop(c.paths)) << "the edition answers the drop itself";
        EXPECT_EQ(warnings, QStringList{c.warning});
        // Nothing loaded can take two forms, no series at all or a series with a count of 0, and
        // both pass.
        EXPECT_FALSE(m_pWindow->m_pExposureSeries && m_pWindow->m_pExposureSeries->Count() > 0) << "nothing loaded";
    }
    // A project goes the shared way.
    EXPECT_FALSE(drop({project}));
    EXPECT_TRUE(warnings.isEmpty());
    // A video name in any case is the edition's: a file that is no movie
    // loads nothing and leaves no clip marked as loaded.
    EXPECT_TRUE(drop({notAMovie}));
    // The load itself may complain about the content, so other warnings are allowed; what must not
    // appear is the refusal by name, although the extension is written in capitals.
    EXPECT_FALSE(warnings.contains(onlyVideos));
    EXPECT_FALSE(m_pWindow->isVideoLoaded());
}

namespace {
// A look that inverts every pixel.
SPostProcessingOperator negativeLook()
{
    SPostProcessingOperator invert;
    invert.m_strKernel = QStringLiteral("MP_calcPixelNegative");
    // The hash is derived from m_strKernel, so the name has to be set first, and changing it later
    // would leave the two out of step.
    invert.m_uiKernelHash = qHash(invert.m_strKernel);
    invert.m_strName = QStringLiteral("Negative");
    SParameterRow layer, geometry;
    layer.eType = SParameterRow::eLayerCombo;
    layer.pfValues[1] = 100.0f;
    geometry.eType = SParameterRow::eGeometry;
    invert.m_Rows << layer << geometry;
    return invert;
}

// The first decoded frame of a video as RGB24 bytes.
QByteArray firstFrame(const QString &file)
{
    QByteArray out;
    // The frame arrives on ffmpeg's standard output as bare bytes, three per pixel and without a
    // header. A run that fails leaves too few bytes or none, which is why the caller checks the
    // sizes before it compares contents.
    VideoClips::run(VideoClips::ffmpeg(), {"-v", "quiet", "-i", file, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
                                           "rgb24", "-"},
                    &out);
    return out;
}
} // namespace

TEST_F(VideoEditionFlowTest, TheChainRunsOnEveryFrameWhateverTheRealTimeFlag)
{
    ASSERT_TRUE(CClips::Get().ok());
    ASSERT_NE(m_pEdition, nullptr);
    m_pWindow->show();
    m_pEdition->loadVideo(CClips::Get().path("silent.mp4"), true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_pWindow->m_pExposureSeries);
    // Brings up the post-processing, so that m_pCurrentPostProcessing points to the chain that the
    // test edits directly.
    m_pWindow->updateDockWidgets(ePOSTPROCESSING);
    CPostProcessing *chain = m_pWindow->m_pCurrentPostProcessing;
    ASSERT_NE(chain, nullptr);
    // Real-time mode is off for both exports, so a look that depended on the flag would be missing
    // from the second file. The first export runs before the operator is set and serves as the
    // reference.
    getApplicationSettings()->m_bRealTimeMode = false;
    m_pEdition->saveVideo(m_Out.filePath("plain.mp4"));
    ASSERT_EQ(m_pEdition->LastExportResult(), CMovieHandling::eOK);
    chain->m_Operators = {negativeLook()};
    m_pEdition->saveVideo(m_Out.filePath("look.mp4"));
    ASSERT_EQ(m_pEdition->LastExportResult(), CMovieHandling::eOK);
    EXPECT_FALSE(getApplicationSettings()->m_bRealTimeMode) << "the flag is the user's again";
    getApplicationSettings()->m_bRealTimeMode = true;
    const QByteArray plain = firstFrame(m_Out.filePath("plain.mp4")), look = firstFrame(m_Out.filePath("look.mp4"));
    ASSERT_EQ(plain.size(), look.size());
    ASSERT_GT(plain.size(), 0);
    long long sumPlain = 0, sumLook = 0;
    for (int i = 0; i < plain.size(); ++i) {
        // The cast is needed because char is signed on many platforms: a byte of 200 would
        // otherwise be added as -56.
        sumPlain += (unsigned char)plain[i];
        sumLook += (unsigned char)look[i];
    }
    // Inverted: the mean turns into 255 minus the mean (within the codec's loss).
    const double meanPlain = double(sumPlain) / plain.size(), meanLook = double(sumLook) / look.size();
    // The mean is taken over all bytes of the three channels. With a plain mean of 100, the
    // inverted file has to come out between 147 and 163.
    EXPECT_NEAR(meanLook, 255.0 - meanPlain, 8.0);
}

// A camera's tagged HD and SD clips keep their colour through an export: the
// result carries the clip's four colour tags, and read by them it shows the
// clip's frame as the same look makes it in the window.
TEST_F(VideoEditionFlowTest, ExportsKeepTheClipsColour)
{
    ASSERT_TRUE(CClips::Get().ok());
    ASSERT_NE(m_pEdition, nullptr);
    struct Case {
        const char *clip;
        int width, height;
        const char *tags;
        const char *matrix, *range;
    };
    // The two clips differ in all four tags, limited against full range and bt709 against bt470bg,
    // so an export that wrote one fixed set of tags would fail for at least one of them. The last
    // two fields are the matrix and range names with which rgbFrame() decodes both the clip and
    // its export.
    const Case cases[] = {
        {"hd709.mp4", 1920, 1080, "color_range=tv|color_space=bt709|color_transfer=bt709|color_primaries=bt709",
         "bt709", "tv"},
        {"sd470.mp4", 720, 576, "color_range=pc|color_space=bt470bg|color_transfer=bt470bg|color_primaries=bt470bg",
         "bt470", "pc"},
    };
    m_pWindow->show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        const QString clip = CClips::Get().path(c.clip);
        ASSERT_EQ(CClips::colourTags(clip).toStdString(), c.tags) << "the clip is made as a camera tags it";
        m_pEdition->loadVideo(clip, true);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_pWindow->videoFilePath(), clip);
        ASSERT_TRUE(m_pWindow->m_pExposureSeries && m_pWindow->m_pExposureSeries->Master());
        // The second clip replaces the first instead of joining it, so the count is 1 in both
        // rounds.
        ASSERT_EQ(m_pWindow->m_pExposureSeries->Count(), 1);
        m_pWindow->updateDockWidgets(ePOSTPROCESSING);
        // Fetched again for each clip, since a pointer kept from the round before need not be the
        // current chain after another load.
        CPostProcessing *chain = m_pWindow->m_pCurrentPostProcessing;
        ASSERT_NE(chain, nullptr);
        chain->m_Operators = {negativeLook()};
        const QString out = m_Out.filePath(QStringLiteral("look_%1").arg(c.clip));
        m_pEdition->saveVideo(out);
        ASSERT_EQ(m_pEdition->LastExportResult(), CMovieHandling::eOK);
        EXPECT_EQ(CClips::colourTags(out).toStdString(), c.tags);

        // The clip's first frame in its own colour, through the same look.
        QByteArray frame = CClips::rgbFrame(clip, c.matrix, c.range);
        // 1920 x 1080 gives 6220800 bytes and 720 x 576 gives 1244160. ProcessVideoFrame() gets
        // sizes but no buffer lengths, so a short decode has to stop the test here, before the
        // buffers are used.
        ASSERT_EQ(frame.size(), c.width * c.height * 3);
        // Preview mode is switched off so that the expected frame is worked out at full size like
        // the exported one. It is toggled only if it was on, and put back after the call.
        const bool previewMode = getApplicationSettings()->m_bPreviewMode;
        if (previewMode)
            m_pWindow->previewModeToggled(false);
        QByteArray expected(frame.size(), '\0');
        m_pEdition->ProcessVideoFrame(reinterpret_cast<unsigned char *>(frame.data()), c.width, c.height,
                                      reinterpret_cast<unsigned char *>(expected.data()), c.width, c.height);
        if (previewMode)
            m_pWindow->previewModeToggled(true);
        const auto d =
            VideoClips::blockDifference(CClips::rgbFrame(out, c.matrix, c.range), expected, c.width, c.height);
        // The export has been through a lossy encoder, so the frames are compared in blocks with
        // some room, up to 8 for the worst block and 1.5 on average, and not byte by byte.
        EXPECT_LE(d.max, 8.0);
        EXPECT_LE(d.mean, 1.5);
    }
}

// Frames that need resampling on the way in or out go through arrays that
// the run keeps from frame to frame: every output frame is still the one
// made from its own result with fresh arrays, whatever size came before.
TEST_F(VideoEditionFlowTest, ResampledFramesDoNotDependOnTheFramesBefore)
{
    ASSERT_TRUE(CClips::Get().ok());
    ASSERT_NE(m_pEdition, nullptr);
    m_pWindow->show();
    m_pEdition->loadVideo(CClips::Get().path("silent.mp4"), true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_pWindow->m_pExposureSeries && m_pWindow->m_pExposureSeries->Master());
    // Full size, as during an export.
    const bool previewMode = getApplicationSettings()->m_bPreviewMode;
    if (previewMode)
        m_pWindow->previewModeToggled(false);
    const int W = m_pWindow->m_pExposureSeries->Master()->m_iWidth;
    const int H = m_pWindow->m_pExposureSeries->Master()->m_iHeight;
    struct Frame {
        // The input's sides, then the output's. For a master of 320 x 240 the list below runs 107
        // x 81 to 80 x 60, twice 160 x 120 to 160 x 120, 327 x 245 to 106 x 81, and 320 x 240 to
        // 80 x 60. The repeated entry meets arrays that already fit; the others follow a frame of
        // another size.
        int fw, fh, ow, oh;
    };
    // Input and output sizes off the master's, growing and shrinking.
    const Frame frames[] = {{W / 3 + 1, H / 3 + 1, W / 4, H / 4}, {W / 2, H / 2, W / 2, H / 2},
                            {W / 2, H / 2, W / 2, H / 2}, {W + 7, H + 5, W / 3, H / 3 + 1}, {W, H, W / 4, H / 4}};
    // The fixed seed gives the same noise on each run, so a failure can be repeated. Noise also
    // makes pixels left over from an earlier frame stand out, which a flat picture would hide.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t k = 0; k < std::size(frames); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        const Frame &f = frames[k];
        std::vector<unsigned char> in(std::size_t(f.fw) * f.fh * 3);
        for (unsigned char &v : in)
            v = (unsigned char)byte(rng);
        // The output starts at 0xA5 so that bytes which ProcessVideoFrame() leaves unwritten do
        // not pass for black.
        std::vector<unsigned char> out(std::size_t(f.ow) * f.oh * 3, 0xA5);
        m_pEdition->ProcessVideoFrame(in.data(), f.fw, f.fh, out.data(), f.ow, f.oh);
        // The master: the frame resampled to its size (no flips, no artefact
        // reduction, neutral exposure).
        std::vector<unsigned short> wide(in.size()), frame(std::size_t(W) * H * 3);
        MP_convertRGB24ToRGB48(f.fw, f.fh, wide.data(), in.data(), 0, 0);
        // A frame that already has the master's size is taken over without scaling; in this list
        // that is the last entry.
        if (f.fw == W && f.fh == H)
            frame = wide;
        else
            MP_MT_ScaleRGB48(float(W), float(H), float(W), float(f.fw), float(f.fh), 0.f, 0.f, float(f.fw),
                             float(f.fh), wide.data(), frame.data());
        EXPECT_EQ(master(), frame);
        int sw = 0, sh = 0;
        // The expected output is made from the result the window shows, not from the input, so
        // this half checks the output scaling by itself, whatever the chain did to the picture.
        const unsigned short *S = m_pWindow->getDisplayedResultImage(&sw, &sh);
        ASSERT_TRUE(S);
        ASSERT_EQ(sw, W);
        std::vector<unsigned short> scaled(std::size_t(f.ow) * f.oh * 3);
        MP_MT_ScaleRGB48(float(f.ow), float(f.oh), float(f.ow), float(sw), float(sh), 0.f, 0.f, float(sw), float(sh),
                         S, scaled.data());
        std::vector<unsigned char> expected(out.size());
        MP_convertRGB48ToRGB24(f.ow, f.oh, f.ow, f.oh, scaled.data(), expected.data());
        // No tolerance is given: nothing has been encoded, so fresh arrays and the kept ones have
        // to give the same bytes.
        EXPECT_EQ(out, expected);
    }
    if (previewMode)
        m_pWindow->previewModeToggled(true);
}

// Clips under the stills' minimum size of 500 px keep their size through
// the window's export (the video edition's own minimum is 120 px).
TEST_F(VideoEditionFlowTest, SmallClipsAreExportedAtTheirOwnSize)
{
    ASSERT_TRUE(CClips::Get().ok());
    ASSERT_NE(m_pEdition, nullptr);
    m_pWindow->show();
    // 640 x 360 has one side below 500 and 320 x 240 has both, while all sides lie above 120.
    for (const QSize size : {QSize(640, 360), QSize(320, 240)}) {
        const QString name = QStringLiteral("small_%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        const QString clip = m_Out.filePath(name + QStringLiteral(".mp4"));
        // testsrc2 draws the picture itself, so no input file is needed: 2 seconds at 25 frames
        // per second make 50 frames, without sound.
        ASSERT_TRUE(VideoClips::run(
            VideoClips::ffmpeg(),
            {"-v", "quiet", "-f", "lavfi", "-i",
             QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=2").arg(size.width()).arg(size.height()), "-c:v",
             "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-y", clip}));
        m_pEdition->loadVideo(clip, true);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_pWindow->videoFilePath(), clip);
        const QString out = m_Out.filePath(name + QStringLiteral("_export.mp4"));
        m_pEdition->saveVideo(out);
        ASSERT_EQ(m_pEdition->LastExportResult(), CMovieHandling::eOK);
        QByteArray probed;
        ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
                                                             "stream=width,height", "-of", "csv=p=0", out},
                                    &probed));
        // ffprobe prints one line such as "640,360", and trimmed() takes off its line end.
        EXPECT_EQ(probed.trimmed().toStdString(), QStringLiteral("%1,%2").arg(size.width()).arg(size.height()).toStdString());
    }
}

// A clip of non-square pixels is shown in the main view in the shape a
// player shows it, and a point picked on it names the pixel under it; a clip
// of square pixels is shown as before; the export keeps the clip's size.
TEST_F(VideoEditionFlowTest, TheMainViewShowsTheClipsPixelShape)
{
    ASSERT_TRUE(CClips::Get().ok());
    ASSERT_NE(m_pEdition, nullptr);
    m_pWindow->show();
    struct SCase {
        const char *name, *sar;
        QSize size;
        double shown; // width over height on screen
        const char *exported;
    };
    // The shape on screen is the ratio of the stored sides times the pixel's shape: 720 / 576 is
    // 1.25, and 1.25 x 64 / 45 is 16 / 9. With square pixels 320 / 240 stays 4 / 3.
    const SCase cases[] = {{"anamorphic", "64/45", QSize(720, 576), 16.0 / 9.0, "720,576,64:45"},
                           {"square", "1", QSize(320, 240), 4.0 / 3.0, "320,240,1:1"}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString clip = m_Out.filePath(QStringLiteral("%1.mp4").arg(c.name));
        ASSERT_TRUE(VideoClips::run(
            VideoClips::ffmpeg(),
            {"-v", "quiet", "-f", "lavfi", "-i",
             QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=1").arg(c.size.width()).arg(c.size.height()), "-vf",
             QStringLiteral("setsar=%1").arg(c.sar), "-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast",
             "-y", clip}));
        m_pEdition->loadVideo(clip, true);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_pWindow->videoFilePath(), clip);
        auto *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview);
        ASSERT_NE(preview, nullptr);
        auto *label = preview->findChild<_QPreviewLabel *>();
        ASSERT_NE(label, nullptr);
        const QPixmap pm = label->pixmap();
        ASSERT_FALSE(pm.isNull());
        // The pixmap keeps the clip's pixels: its sides in the clip's ratio.
        EXPECT_NEAR(double(pm.width()) / pm.height(), double(c.size.width()) / c.size.height(), 0.01);
        // The label is what gets stretched, not the pixmap: at a height of 360 the anamorphic clip
        // needs a label 640 wide, give or take one pixel.
        EXPECT_NEAR(label->width(), label->height() * c.shown, 1.0)
            << label->width() << " x " << label->height();
        // For square pixels the ratio alone is not enough; both sides must equal the pixmap's
        // sides at the current zoom exactly, so no stretch of a pixel slips in.
        if (QString(c.sar) == "1") {
            EXPECT_EQ(label->size(), QSize(PreviewRules::ZoomedSide(pm.width(), preview->zoom()),
                                           PreviewRules::ZoomedSide(pm.height(), preview->zoom())));
        }
        QSignalSpy moved(label, &_QPreviewLabel::moveSignal);
        // A point off the centre, and differently so in x and y, shows a wrong factor or swapped
        // axes. The signal has to give it in pixmap pixels: with a label 640 wide over a pixmap
        // 450 wide, x = 480 belongs to about 337.5.
        const QPoint at(label->width() * 3 / 4, label->height() / 4);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(label->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent() delivers the move before it returns, so the signal can be counted on the
        // next line without running the event loop.
        QCoreApplication::sendEvent(label, &move);
        ASSERT_EQ(moved.count(), 1);
        const QPoint picked = moved.at(0).at(0).toPoint();
        EXPECT_NEAR(picked.x(), pm.width() * 0.75, 1.0);
        EXPECT_NEAR(picked.y(), pm.height() * 0.25, 1.0);
        const QString out = m_Out.filePath(QStringLiteral("%1_export.mp4").arg(c.name));
        m_pEdition->saveVideo(out);
        ASSERT_EQ(m_pEdition->LastExportResult(), CMovieHandling::eOK);
        QByteArray probed;
        ASSERT_TRUE(VideoClips::run(VideoClips::ffprobe(), {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
                                                             "stream=width,height,sample_aspect_ratio", "-of",
                                                             "csv=p=0", out},
                                    &probed));
        // The shape stays in the tag: the file keeps 720 x 576 stored pixels marked 64:45 and is
        // not resampled to square ones.
        EXPECT_EQ(probed.trimmed().toStdString(), c.exported);
    }
}
