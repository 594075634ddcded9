/*
 * Drives the video dock, its timeline strip and the movie handling against short ffmpeg clips, and
 * checks the dock's own fields and child widgets after each action. The fixture supplies one movie
 * handling and one recording view per test, and every dock gets pointers to both. A source path is
 * written straight into the dock, and length, rate and thumbnails follow once the dock is updated
 * or shown. Screen size, tool folders and the file opener are replaced process-wide, so each test
 * that changes them has to put them back.
 */
#include "video/CTimelineLabel.h"
#include "video/CVideoDockWidget.h"
#include "tests/video/VideoClips.h"
#include "video/VideoHelpers.h"

#include "gui/GUIComboBox.h"
#include "gui/GUIButtons.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using VideoClips::CClips;
using D = CMovieHandling::SDstDesc;

namespace {

// Records what the dock asks the picture view to show, so tests can count frames without a main
// window.
class CFakeView : public IVideoFrameView
{
public:
    void ShowVideoFrame(const QString &imageFile, bool flipX, bool flipY, int artefact) override
    {
        ++shown;
        lastFile = imageFile;
        lastFlips = {flipX, flipY};
        lastArtefact = artefact;
        // Checked during the call, so the flag tells whether the picture was on disk when the dock
        // handed it over, not when the test looks.
        lastFileExisted = QFile::exists(imageFile);
    }
    QWidget *LockedWidget() override { return nullptr; }
    int shown = 0;
    QString lastFile;
    std::pair<bool, bool> lastFlips{false, false};
    int lastArtefact = -1;
    bool lastFileExisted = false;
};

class VideoDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVideoResolutionModulo(2);
        // The strip's geometry depends on the screen, so a fixed size keeps the pixel numbers
        // below independent of the machine running the test.
        Helper::SetMaxScreenSizeForTests(QSize(1920, 1080));
    }
    void TearDown() override { Helper::SetMaxScreenSizeForTests(QSize()); }
    // Docks are locals of the test bodies and so are destroyed before these two members, whose
    // addresses they were given.
    CMovieHandling m_Handling;
    CFakeView m_View;
};

} // namespace

TEST_F(VideoDockTest, PositionStepsFollowLengthAndRate)
{
    ASSERT_TRUE(CClips::Get().ok());
    CVideoDockWidget dock("Video", nullptr, &m_Handling, &m_View);
    dock.m_SrcDesc.m_strPath = CClips::Get().path("long.mp4");
    // Setting the path alone is not enough here: this call brings in the clip's length, rate and
    // size. It shows no frame, as the count of 2 after two moves proves.
    dock.Update();
    EXPECT_EQ(dock.m_iDurationMs, 10000);
    EXPECT_EQ(dock.m_iFps, 25);
    EXPECT_EQ(dock.m_sizeSource, QSize(32, 24));
    EXPECT_EQ(dock.windowTitle(), "Video - long.mp4");
    EXPECT_EQ(dock.m_pLength->text(), "Länge: 00:00:10.000  (25 fps)");
    // Start: the backward buttons are off.
    EXPECT_FALSE(dock.m_pPos[0]->isEnabled());
    EXPECT_FALSE(dock.m_pPos[2]->isEnabled());
    EXPECT_TRUE(dock.m_pPos[6]->isEnabled());
    dock.OnPosRight();
    EXPECT_NEAR(dock.Position(), 0.1f, 1e-6f);
    dock.OnPosStepRight();
    // A single step is one frame: 10 s at 25 fps make 250 frames, and 1/250 is 0.004, hence 0.1 +
    // 0.004.
    EXPECT_NEAR(dock.Position(), 0.104f, 1e-6f);
    // Every move shows the frame at the new position.
    EXPECT_EQ(m_View.shown, 2);
    EXPECT_TRUE(m_View.lastFileExisted);
    dock.OnPosCenter();
    EXPECT_FALSE(dock.m_pPos[3]->isEnabled());
    EXPECT_TRUE(dock.m_pPos[0]->isEnabled());
    dock.OnPosEnd();
    EXPECT_FLOAT_EQ(dock.Position(), 1.f);
    EXPECT_FALSE(dock.m_pPos[4]->isEnabled());
    EXPECT_FALSE(dock.m_pPos[6]->isEnabled());
    dock.OnPosRight(); // clamped
    EXPECT_FLOAT_EQ(dock.Position(), 1.f);
    // Five moves, five frames, the clamped one included. Position 1 means 10.000 s, but the last
    // frame starts at 249 x 0.04 = 9.96 s, so nothing can be read at the exact end.
    EXPECT_EQ(m_View.shown, 5) << "a frame near the end is found by stepping back";
}

TEST_F(VideoDockTest, OptionsChangeTheDestinationAndEmptyItsPath)
{
    CVideoDockWidget dock("Video", nullptr, &m_Handling, &m_View);
    dock.m_DstDesc.m_strPath = "/out/old";
    dock.m_DstDesc.SetQuality(D::eBEST);
    // Choosing this codec forces the quality from eBEST to eNORMAL (index 2 in the box) and locks
    // the box; going back to index 0 unlocks it.
    dock.m_pCodec->setCurrentIndex(1); // "Video Codec 1"
    EXPECT_EQ(dock.m_DstDesc.m_eCodec, D::eCODEC1);
    EXPECT_EQ(dock.m_DstDesc.m_eQuality, D::eNORMAL);
    EXPECT_TRUE(dock.m_DstDesc.m_strPath.isEmpty());
    EXPECT_FALSE(dock.m_pQuality->isEnabled());
    EXPECT_EQ(dock.m_pQuality->currentIndex(), 2);
    dock.m_pCodec->setCurrentIndex(0);
    EXPECT_TRUE(dock.m_pQuality->isEnabled());
    dock.m_pQuality->setCurrentIndex(0);
    EXPECT_EQ(dock.m_DstDesc.m_eQuality, D::eBEST);
    // The codec change has already emptied the path, so it is filled again to see that the audio
    // button empties it too.
    dock.m_DstDesc.m_strPath = "/out/old";
    QTest::mouseClick(dock.m_pCopyAudio, Qt::LeftButton);
    EXPECT_EQ(dock.m_DstDesc.m_bCopyAudio, dock.m_pCopyAudio->isChecked());
    EXPECT_TRUE(dock.m_DstDesc.m_strPath.isEmpty());
    dock.m_pFlipX->setChecked(true);
    EXPECT_TRUE(dock.m_DstDesc.m_bFlipX);
    dock.m_pArtefact->setCurrentIndex(4);
    EXPECT_EQ(dock.m_DstDesc.m_eArtefact, D::eMAXIMAL);
    int saves = 0;
    QObject::connect(&dock, &CVideoDockWidget::SigSave, [&] { ++saves; });
    // Only a press, no release: the signal has to come on the press, and the button then stays
    // down until ReleaseSaveButton() lifts it.
    QTest::mousePress(dock.m_pSave, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    dock.ReleaseSaveButton();
    EXPECT_FALSE(dock.m_pSave->isDown());
}

TEST_F(VideoDockTest, ProjectKeysAreNestedAndReadBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.cinavoProject");
    {
        CVideoDockWidget dock("Video", nullptr, &m_Handling, &m_View);
        dock.m_SrcDesc.m_strPath = "/clips/a.mp4";
        dock.m_DstDesc.SetCodec(D::eCODEC1);
        dock.Timeline()->m_fXPosRel = 0.25f;
        dock.Timeline()->m_bFlipTimestamp = true;
        // Lives in the inner block because QSettings writes its pending values on destruction; the
        // second object then reads them from the file.
        QSettings project(file, QSettings::IniFormat);
        dock.SaveProject(&project, dir.path());
    }
    QSettings project(file, QSettings::IniFormat);
    EXPECT_EQ(project.value("CVideoDockWidget/SrcDesc/m_strPath").toString(), "/clips/a.mp4");
    // The codec is stored under its enumerator's name, so renaming the enumerator changes the
    // project format.
    EXPECT_EQ(project.value("CVideoDockWidget/DstDesc/m_eCodec").toString(), "eCODEC1");
    EXPECT_FLOAT_EQ(project.value("CVideoDockWidget/Timeline/m_fXPosRel").toFloat(), 0.25f);
    CVideoDockWidget dock("Video", nullptr, &m_Handling, &m_View);
    dock.LoadProject(&project, dir.path());
    EXPECT_EQ(dock.m_SrcDesc.m_strPath, "/clips/a.mp4");
    EXPECT_EQ(dock.m_DstDesc.m_eCodec, D::eCODEC1);
    EXPECT_FLOAT_EQ(dock.Position(), 0.25f);
    EXPECT_TRUE(dock.Timeline()->m_bFlipTimestamp);
    // A position outside 0..1 in a project is clamped.
    project.setValue("CVideoDockWidget/Timeline/m_fXPosRel", 7.5);
    dock.LoadProject(&project, dir.path());
    EXPECT_FLOAT_EQ(dock.Position(), 1.f);
}

TEST_F(VideoDockTest, TimelineStagesAndGeometry)
{
    // Slots are numbered 0 to 64, and stage s uses every (32 >> s)-th one, which makes 2^(s+1) + 1
    // slots. Stage 1 has spacing 16: slots 0, 16, 32, 48 and 64, so 16 is active there but not in
    // stage 0.
    const int counts[6] = {3, 5, 9, 17, 33, 65};
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(CTimelineLabel::ActiveSlotCount(s), counts[s]) << s;
    EXPECT_TRUE(CTimelineLabel::IsSlotActive(16, 1));
    EXPECT_FALSE(CTimelineLabel::IsSlotActive(16, 0));
    EXPECT_TRUE(CTimelineLabel::IsSlotActive(8, 2));
    EXPECT_FALSE(CTimelineLabel::IsSlotActive(1, 4));
    EXPECT_EQ(CTimelineLabel::StripHeight(), 77);
    EXPECT_EQ(CTimelineLabel::ImageBox(), 53);
    {
        CVideoDockWidget dock("Video", nullptr, &m_Handling, &m_View);
        dock.m_sizeSource = QSize(1920, 1080);
        // Stage 3 puts 17 thumbnails on 1900 pixels, about 111 each; stage 4 would leave about 57
        // for each of 33. At 200 pixels the lowest stage is still the answer.
        EXPECT_EQ(dock.Timeline()->CalcHighestActiveStage(1900), 3);
        EXPECT_EQ(dock.Timeline()->CalcHighestActiveStage(200), 0);
    }
    Helper::SetMaxScreenSizeForTests(QSize(3840, 2160));
    MP_UI_SetScreenSize(3840, 2160);
    // Strip and image box differ by 24 pixels on both screens: 77 - 53 and 116 - 92.
    EXPECT_EQ(CTimelineLabel::StripHeight(), 116);
    EXPECT_EQ(CTimelineLabel::ImageBox(), 92);
}

TEST_F(VideoDockTest, TimelineClickMovesThePositionAndFillsThumbnails)
{
    ASSERT_TRUE(CClips::Get().ok());
    CVideoDockWidget dock("Video", nullptr, &m_Handling, &m_View);
    dock.m_SrcDesc.m_strPath = CClips::Get().path("long.mp4");
    dock.resize(1000, 300);
    dock.show();
    QCoreApplication::processEvents();
    CTimelineLabel *strip = dock.Timeline();
    ASSERT_GT(strip->width(), 100);
    // Stage 0 holds the start, middle and end thumbnails.
    EXPECT_FALSE(strip->m_aImages[0].isNull());
    EXPECT_FALSE(strip->m_aImages[32].isNull());
    EXPECT_FALSE(strip->m_aImages[64].isNull());
    EXPECT_TRUE(strip->m_aImages[16].isNull());
    // Taken after the dock is on screen, so that only the click's own frame is counted.
    const int shownBefore = m_View.shown;
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() / 4, strip->height() / 2));
    EXPECT_NEAR(dock.Position(), 0.25f, 0.01f);
    EXPECT_EQ(m_View.shown, shownBefore + 1);
    // Expanding fills the slots of the next stage.
    if (dock.m_pExpandTimeline->isEnabled()) {
        // Slot 16 is empty in stage 0 and becomes active in stage 1, so it shows that expanding
        // extracts new pictures.
        dock.OnExpandTimeline();
        EXPECT_EQ(strip->m_iStage, 1);
        EXPECT_FALSE(strip->m_aImages[16].isNull());
    }
}

// The thumbnails are extracted side by side; one whose extraction fails
// (here the middle one) still gets the placeholder for good, the others their
// pictures, and the strip counts as filled.
TEST_F(VideoDockTest, AFailedThumbnailGetsThePlaceholderBesideThePictures)
{
    ASSERT_TRUE(CClips::Get().ok());
    QTemporaryDir bin;
    QFile f(bin.filePath("ffmpeg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A wrapper that fails for a seek to second 5 and passes any other call on to the real ffmpeg.
    // Slot 32 of 64 in a 10 s clip is 32/64 x 10 = 5 s, the middle thumbnail.
    f.write(QStringLiteral("#!/bin/sh\ncase \"$*\" in *'-ss 00:00:05.'*) exit 1;; esac\nexec '%1' \"$@\"\n")
                .arg(VideoClips::ffmpeg())
                .toUtf8());
    // Closed before use, since Linux refuses to execute a file that is still open for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link(VideoClips::ffprobe(), bin.filePath("ffprobe"));
    CBin::SetSearchFoldersForTests({bin.path()});
    CVideoDockWidget dock("Video", nullptr, &m_Handling, &m_View);
    dock.m_SrcDesc.m_strPath = CClips::Get().path("long.mp4");
    dock.resize(1000, 300);
    dock.show();
    QCoreApplication::processEvents();
    // Restored ahead of the assertions, because a failing ASSERT leaves the test at once and would
    // skip it.
    CBin::SetSearchFoldersForTests({});
    CTimelineLabel *strip = dock.Timeline();
    // Has to match the strip's own colour exactly: the background divided by 1.43 and then by 2,
    // about 35 % of its brightness.
    const QColor placeholder = QColor::fromRgb((QRgb)MP_UI_GetBackgroundColor()).darker(143).darker(200);
    auto isPlaceholder = [&](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != placeholder.rgba())
                    return false;
        // A null image has no pixels and would pass the loops, so it is ruled out here.
        return !image.isNull();
    };
    ASSERT_FALSE(strip->m_aImages[32].isNull());
    EXPECT_EQ(strip->m_aImages[32].size(), strip->m_sizeImage);
    EXPECT_TRUE(isPlaceholder(strip->m_aImages[32]));
    for (int slot : {0, 64}) {
        SCOPED_TRACE(slot);
        ASSERT_FALSE(strip->m_aImages[slot].isNull());
        EXPECT_EQ(strip->m_aImages[slot].size(), strip->m_sizeImage);
        EXPECT_FALSE(isPlaceholder(strip->m_aImages[slot]));
    }
    EXPECT_FALSE(strip->m_bDirty) << "a placeholder counts as shown";
}

TEST(VideoPlay, OnlyRegularVideoFilesAreOpened)
{
    QTemporaryDir dir;
    QStringList opened;
    // The opener records paths instead of starting a player. It refers to a local list and must be
    // removed before the test ends.
    CMovieHandling::SetFileOpenerForTests([&](const QString &p) {
        opened << p;
        return true;
    });
    // An empty file is enough: the video is accepted without valid content. The others each miss
    // one condition: a video suffix, being a regular file, or existing.
    QFile(dir.filePath("clip.mp4")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("run.desktop")).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("folder.mp4");
    CMovieHandling handling;
    handling.ShowSrc(dir.filePath("clip.mp4"));
    handling.ShowSrc(dir.filePath("run.desktop"));
    handling.ShowSrc(dir.filePath("folder.mp4"));
    handling.ShowSrc(dir.filePath("missing.mp4"));
    CMovieHandling::SetFileOpenerForTests({});
    EXPECT_EQ(opened, QStringList{dir.filePath("clip.mp4")});
}

TEST(VideoSleep, KeepAwakeIsANoOpThatSaysSo)
{
    MP_UI_SetVerbose(1);
    Helper::StartLogging("KeepAwake");
    // Two calls nest, and two restores undo them; exactly one of the restores may log its message.
    Helper::DiableOSSleep();
    Helper::DiableOSSleep();
    Helper::RestoreOSSleepState();
    Helper::RestoreOSSleepState();
    // Logging ends before the file is opened, so that the text read below is the finished log.
    Helper::StopLogging(false);
    MP_UI_SetVerbose(0);
    QFile log(Helper::UserFolder() + "/KeepAwake.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("Nothing to do on Linux"));
    EXPECT_EQ(text.count("Sleep state restored."), 1) << "the outer restore does nothing";
}
