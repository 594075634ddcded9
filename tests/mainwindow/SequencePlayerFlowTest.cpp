// The sequence player in the running main window: built with the window,
// opened by its command on a series of three loaded exposures, played with
// injected ticks, and sent back to its defaults by a new project.
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIQueries.h"
#include "windows/sequence/CSequencePlayer.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// An exposure of one grey level with flat weights, named for the file name test.
CExposure *sequenceExposure(unsigned short grey, float lum, const QString &name)
{
    auto *e = new CExposure;
    e->m_iWidth = 40;
    e->m_iHeight = 30;
    e->m_iPreviewWidth = 20;
    e->m_iPreviewHeight = 15;
    EXPECT_TRUE(e->Allocate());
    std::fill(e->m_pImage, e->m_pImage + 40 * 30 * 3, grey);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + 20 * 15 * 3, grey);
    std::fill(e->m_pWeightPlane, e->m_pWeightPlane + 40 * 30, std::uint16_t(30000));
    std::fill(e->m_pPreviewWeightPlane, e->m_pPreviewWeightPlane + 20 * 15, std::uint16_t(30000));
    e->AvgLuminance = lum;
    e->m_strFileName = name;
    e->m_strFilePath = QStringLiteral("/bilder/") + name;
    return e;
}

class SequencePlayerFlow : public MainWindowTest
{
protected:
    void TearDown() override
    {
        CSequencePlayer::SetElapsedClock({});
        MainWindowTest::TearDown();
    }

    static void loadSeries(HDRMainWindow &w)
    {
        auto *series = new CExposureSeries;
        series->AppendExposure(sequenceExposure(3000, 0.1f, QStringLiteral("a.tif")));
        series->AppendExposure(sequenceExposure(20000, 0.4f, QStringLiteral("b.tif")));
        series->AppendExposure(sequenceExposure(45000, 0.7f, QStringLiteral("c.tif")));
        series->UpdateMaster();
        EXPECT_TRUE(series->IExposure::Allocate());
        w.setExposureSeries(series);
    }
};

} // namespace

TEST_F(SequencePlayerFlow, ThePlayerPlaysAThreeExposureSeriesBuiltInCode)
{
    HDRMainWindow &w = build();
    auto *player = qobject_cast<CSequencePlayer *>(w.m_pSequencePlayer);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->objectName(), QStringLiteral("sequence_player_window"));
    EXPECT_EQ(player->parentWidget(), &w);
    loadSeries(w);
    ASSERT_EQ(w.m_pExposureSeries->Count(), 3);

    CSequencePlayer::SetElapsedClock([](double) { return 100.0; });
    bool ran = false;
    std::vector<unsigned> framesA;
    float lastPos = -1.0f;
    QStringList names;
    GUI::SetModalRunner([&](QDialog &dialog) {
        if (&dialog != player) {
            dialog.reject();
            return int(QDialog::Rejected);
        }
        ran = true;
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(player->m_pTimer->isActive());
        EXPECT_FLOAT_EQ(player->m_Settings.m_fSpeed, 1.2f) << "the default speed of three exposures";
        EXPECT_FALSE(player->m_pTimelineLabel->pixmap().isNull()) << "the film strip of the series";
        player->m_pPlayButton->click();
        // 100 ms a tick at 1.2 exposures a second: 0.04 of the series each.
        for (int i = 0; i < 30; ++i) {
            player->OnTimer();
            framesA.push_back(player->m_Frame.m_uiFrameA);
        }
        lastPos = player->m_Settings.m_fPosRel;
        EXPECT_EQ(player->m_Settings.m_fDirection, -1.0f) << "ping-pong turned at the end";
        EXPECT_FALSE(player->m_pImageLabel->pixmap().isNull());
        names << CSequencePlayer::Source()->FileName(0) << CSequencePlayer::Source()->FileName(2);
        player->m_pBottomControls->m_pCloseButton->click();
        return dialog.result();
    });
    // The view menu's command opens it once a series is there.
    w.updateResultActionStates();
    ASSERT_TRUE(w.viewMenu->actions().contains(w.sequencePlayerAct));
    ASSERT_TRUE(w.sequencePlayerAct->isEnabled());
    w.sequencePlayerAct->trigger();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(player->isVisible());
    EXPECT_FALSE(player->m_pTimer->isActive());
    // The first half of the series shows exposures 0 and 1, the second 1 and 2.
    ASSERT_EQ(framesA.size(), 30u);
    EXPECT_EQ(framesA[0], 0u);
    EXPECT_EQ(framesA[11], 0u); // position 0.48
    EXPECT_EQ(framesA[13], 1u); // position 0.56
    EXPECT_EQ(*std::max_element(framesA.begin(), framesA.end()), 1u);
    EXPECT_EQ(framesA.back(), 1u);
    EXPECT_NEAR(lastPos, 1.0f - 5 * 0.04f, 1e-4f); // up 25 ticks to 1, back 5
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.tif"), QStringLiteral("c.tif")}));

    // A new project returns the player to its defaults.
    player->m_Settings.m_iMode = 2;
    ASSERT_TRUE(w.resetProject());
    EXPECT_EQ(player->m_Settings.m_iMode, 0);
    EXPECT_FLOAT_EQ(player->m_Settings.m_fSpeed, 0.0f);
    EXPECT_EQ(CSequencePlayer::Source()->Count(), 0);
}
