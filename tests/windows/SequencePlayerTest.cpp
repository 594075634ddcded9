// The sequence player's playback: speed ranges per series length, the
// position-to-frames rule, and the ticks (driven with an injected clock)
// that move, turn and wrap the position.
#include "gui/GUISlider.h"
#include "gui/HDRSlider.h"
#include "windows/sequence/CSequencePlayer.h"

#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// n small exposures of distinct brightness with flat weights.
class CFakeSource : public ISequenceSource
{
public:
    explicit CFakeSource(int n, int w = 16, int h = 12) : m_n(n), m_w(w), m_h(h)
    {
        for (int i = 0; i < n; ++i) {
            // The brightness is 4000, 16000, 28000 and so on, far enough apart for a blend at
            // another position to give a different picture. Up to six exposures fit into 16 bits
            // (the sixth is 64000).
            m_data.emplace_back(std::size_t(w) * h * 3, std::uint16_t(4000 + 12000 * i));
            m_plane.emplace_back(std::size_t(w) * h, std::uint16_t(30000));
            m_map.emplace_back(std::size_t(w) * h, std::int16_t(0));
        }
    }
    int Count() const override { return m_n; }
    QSize ImageSize() const override { return QSize(m_w, m_h); }
    // The vectors are not changed after the constructor, so the pointers hold as long as the
    // source lives.
    const std::uint16_t *Data(int i) const override { return m_data[std::size_t(i)].data(); }
    const std::uint16_t *WeightPlane(int i) const override { return m_plane[std::size_t(i)].data(); }
    const std::int16_t *WeightMap(int i) const override
    {
        return m_bNoMaps ? nullptr : m_map[std::size_t(i)].data();
    }
    QString FileName(int i) const override { return QStringLiteral("exp%1.tif").arg(i); }
    // Read at every call, so a test can take the maps away while a player is already using the
    // source.
    bool m_bNoMaps = false;

private:
    int m_n, m_w, m_h;
    std::vector<std::vector<std::uint16_t>> m_data, m_plane;
    std::vector<std::vector<std::int16_t>> m_map;
};

class SequencePlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is static and the lambda holds this, so it must be removed in TearDown before
        // the fixture is gone. It reads m_dTickMs at each call, which lets a test change the step
        // between two ticks.
        CSequencePlayer::SetElapsedClock([this](double) { return m_dTickMs; });
    }
    void TearDown() override
    {
        CSequencePlayer::SetElapsedClock({});
        CSequencePlayer::SetSource(nullptr);
    }
    // Call it before the player is shown, since the showing sets up the speeds for the current
    // count. The source is returned so that a test can alter it later.
    std::shared_ptr<CFakeSource> source(int n)
    {
        auto s = std::make_shared<CFakeSource>(n);
        CSequencePlayer::SetSource(s);
        return s;
    }
    double m_dTickMs = 10.0;
};

} // namespace

TEST(SequenceSettings, SpeedRangeFollowsTheSeriesLength)
{
    struct Case {
        int n;
        float min, max, def;
    };
    // The rows fit three rules: the lowest speed is 0.08 n kept within 0.2 to 1, the highest is 2
    // n kept within 5 to 500, and the default is 0.4 n. For n = 13 that is 1.04, cut to 1, then 26
    // and 5.2.
    const Case cases[] = {
        {2, 0.2f, 5.0f, 0.8f}, {3, 0.24f, 6.0f, 1.2f}, {13, 1.0f, 26.0f, 5.2f}, {250, 1.0f, 500.0f, 100.0f},
        {300, 1.0f, 500.0f, 120.0f}, // over 250 exposures the ceiling holds
    };
    for (const Case &c : cases) {
        SSequenceSettings s;
        s.SetUpForCount(c.n);
        EXPECT_FLOAT_EQ(s.m_fSpeedMin, c.min) << c.n;
        EXPECT_FLOAT_EQ(s.m_fSpeedMax, c.max) << c.n;
        EXPECT_FLOAT_EQ(s.m_fSpeedDefault, c.def) << c.n;
        EXPECT_FLOAT_EQ(s.m_fSpeed, c.def) << "speed 0 takes the default, n = " << c.n;
    }
    // A chosen speed of at least 0.2 survives, clamped into the new range.
    SSequenceSettings s;
    s.m_fSpeed = 40.0f;
    s.SetUpForCount(3);
    EXPECT_FLOAT_EQ(s.m_fSpeed, 6.0f);
    // Under two exposures everything goes back to its start.
    s.m_iMode = 2;
    s.m_fPosRel = 0.4f;
    s.SetUpForCount(1);
    EXPECT_EQ(s.m_iMode, 0);
    EXPECT_FLOAT_EQ(s.m_fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(s.m_fSpeedMax, 500.0f);
    EXPECT_FLOAT_EQ(s.m_fPosRel, 0.0f);
    EXPECT_FLOAT_EQ(s.GetSpeedRel(3.0f), (3.0f - 0.2f) / (500.0f - 0.2f));
    // An empty range would divide by zero, so the relative speed is 0 there.
    s.m_fSpeedMax = s.m_fSpeedMin;
    EXPECT_FLOAT_EQ(s.GetSpeedRel(3.0f), 0.0f);
}

TEST(SequenceFrame, PositionPicksTheTwoExposuresAndTheShare)
{
    struct Case {
        int n;
        float pos;
        unsigned a, b;
        float share;
    };
    // The position becomes a = int(steps * pos), the pair starts at c = a / 255 and the share is
    // the rest over 256. For n = 3 and 0.5, a = 255 opens the pair 1, 2 with share 0. At the end c
    // would pass the last pair, so it is held there with share 1: n = 2 at 255/256 gives a = 255,
    // yet the pair stays 0, 1.
    const Case cases[] = {
        {2, 0.0f, 0, 1, 0.0f},           {2, 0.5f, 0, 1, 128.0f / 256.0f}, {2, 255.0f / 256.0f, 0, 1, 1.0f},
        {2, 1.0f, 0, 1, 1.0f},           {3, 1.0f, 1, 2, 1.0f},            {3, 0.5f, 1, 2, 0.0f},
        {5, 0.3f, 1, 2, 51.0f / 256.0f}, // a = int(1021 * 0.3) = 306, c = 1, 306 - 255 = 51
    };
    for (const Case &c : cases) {
        SSequenceFrame f;
        // 255 steps for each pair and one more for the end: 256 for 2 exposures, 511 for 3, 1021
        // for 5. Update() works from this number, so it is set first.
        f.m_uiSteps = std::uint32_t(c.n - 1) * 255u + 1u;
        f.Update(c.pos, c.n);
        EXPECT_EQ(f.m_uiFrameA, c.a) << c.n << " at " << c.pos;
        EXPECT_EQ(f.m_uiFrameB, c.b) << c.n << " at " << c.pos;
        EXPECT_FLOAT_EQ(f.m_fFrameBlend, c.share) << c.n << " at " << c.pos;
        EXPECT_TRUE(f.IsValid(c.n));
    }
    SSequenceFrame idle;
    idle.Update(0.5f, 1);
    EXPECT_FALSE(idle.IsValid(1));
}

TEST_F(SequencePlayer, TicksTurnAndWrapAtTheEnds)
{
    struct Case {
        int mode;
        float start, direction;
        float endPos, endDirection;
    };
    // 3 exposures at the default speed 1.2: 100 ms move 0.04 of the series.
    const Case cases[] = {
        {0, 0.99f, 1.0f, 1.0f, -1.0f}, // ping-pong turns at exactly 1
        {0, 0.01f, -1.0f, 0.0f, 1.0f}, // and at exactly 0
        {1, 0.99f, 1.0f, 0.0f, 1.0f},  // forward wraps to 0
        {2, 0.01f, -1.0f, 1.0f, -1.0f}, // backward to 1
    };
    source(3);
    CSequencePlayer player(nullptr);
    player.show();
    // Every end position below depends on this speed: 1.2 / 3 exposures * 0.1 s = 0.04.
    ASSERT_FLOAT_EQ(player.m_Settings.m_fSpeed, 1.2f);
    m_dTickMs = 100.0;
    for (const Case &c : cases) {
        player.OnModeChanged(c.mode);
        // Set after OnModeChanged(), because modes 1 and 2 write the direction themselves.
        player.m_Settings.m_fDirection = c.direction;
        player.m_Settings.m_fPosRel = c.start;
        // OnPlay() toggles, so calling it in every round would pause the second case.
        if (!player.m_bPlaying)
            player.OnPlay();
        player.OnTimer();
        // Compared exactly: 0.99 + 0.04 must end on the limit itself and carry no remainder of
        // 0.03 past it.
        EXPECT_EQ(player.m_Settings.m_fPosRel, c.endPos) << "mode " << c.mode;
        EXPECT_EQ(player.m_Settings.m_fDirection, c.endDirection) << "mode " << c.mode;
    }
    // Inside the series the position moves by speed x time.
    player.m_Settings.m_fPosRel = 0.5f;
    // The mode is still 2 from the last case, yet the position rises: a tick follows the
    // direction, not the mode.
    player.m_Settings.m_fDirection = 1.0f;
    player.OnTimer();
    EXPECT_NEAR(player.m_Settings.m_fPosRel, 0.54f, 1e-6f);
    // Paused or dragging on the strip: the position stays.
    player.m_pTimelineLabel->m_bScrubbing = true;
    player.OnTimer();
    EXPECT_NEAR(player.m_Settings.m_fPosRel, 0.54f, 1e-6f);
    player.m_pTimelineLabel->m_bScrubbing = false;
    // This second call pauses, so the next tick leaves the position alone although the strip is
    // free again.
    player.OnPlay();
    player.OnTimer();
    EXPECT_NEAR(player.m_Settings.m_fPosRel, 0.54f, 1e-6f);
    player.hide();
    EXPECT_FALSE(player.m_pTimer->isActive());
}

TEST_F(SequencePlayer, ModesAndDefaultsKeepOrSetTheDirection)
{
    source(3);
    CSequencePlayer player(nullptr);
    player.show();
    EXPECT_FALSE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    // Set by hand so that a mode 0 that wrote its own direction would be noticed.
    player.m_Settings.m_fDirection = -1.0f;
    player.OnModeChanged(0);
    EXPECT_EQ(player.m_Settings.m_fDirection, -1.0f) << "ping-pong keeps the direction";
    player.OnModeChanged(1);
    EXPECT_EQ(player.m_Settings.m_fDirection, 1.0f);
    EXPECT_TRUE(player.m_apModeButtons[1]->isChecked());
    EXPECT_TRUE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    player.OnModeChanged(7); // changes nothing
    EXPECT_EQ(player.m_Settings.m_iMode, 1);
    player.OnModeChanged(2);
    EXPECT_EQ(player.m_Settings.m_fDirection, -1.0f);
    player.m_Settings.m_fPosRel = 0.3f;
    player.OnPlay();
    // click() runs the handler before it returns. Mode, speed and weight go back, while position,
    // playback and the sign of the direction stay.
    player.m_pBottomControls->m_pDefaultButton->click();
    EXPECT_EQ(player.m_Settings.m_iMode, 0);
    EXPECT_EQ(player.m_Settings.m_fDirection, -1.0f) << "the defaults keep the sign of the direction";
    EXPECT_FLOAT_EQ(player.m_Settings.m_fPosRel, 0.3f);
    EXPECT_TRUE(player.m_bPlaying);
    EXPECT_FALSE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    // A weight two slider steps away enables the defaults button again.
    player.m_pTopControls->m_pWeightSlider->SetValue(73);
    // The slider counts in hundredths, so 73 arrives as 0.73.
    EXPECT_FLOAT_EQ(player.m_Settings.m_fWeightBlend, 0.73f);
    EXPECT_TRUE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    // The speed slider's top is the series' highest speed.
    player.m_pSpeedSlider->getSlider()->setValue(player.m_pSpeedSlider->getSlider()->maximum());
    EXPECT_FLOAT_EQ(player.m_Settings.m_fSpeed, 6.0f);
}

TEST_F(SequencePlayer, AfterResetTheNextShowingTakesTheDefaultSpeed)
{
    source(3);
    CSequencePlayer player(nullptr);
    player.show();
    player.m_pSpeedSlider->getSlider()->setValue(player.m_pSpeedSlider->getSlider()->maximum());
    ASSERT_FLOAT_EQ(player.m_Settings.m_fSpeed, 6.0f);
    player.hide();
    player.show();
    EXPECT_FLOAT_EQ(player.m_Settings.m_fSpeed, 6.0f) << "a chosen speed survives a new showing";
    player.hide();
    player.Reset();
    // Speed 0 means that none is chosen, which is why the next showing takes the default for its
    // own count: 0.4 * 2 = 0.8, and not the old 6 cut to 5.
    EXPECT_FLOAT_EQ(player.m_Settings.m_fSpeed, 0.0f);
    source(2);
    player.show();
    EXPECT_FLOAT_EQ(player.m_Settings.m_fSpeed, 0.8f);
    EXPECT_FALSE(player.m_bPlaying);
}

TEST_F(SequencePlayer, UnderTwoExposuresNothingMoves)
{
    source(1);
    CSequencePlayer player(nullptr);
    player.show();
    player.OnPlay();
    m_dTickMs = 500.0;
    // Four ticks of 500 ms are two seconds, enough to show any movement.
    for (int i = 0; i < 4; ++i)
        player.OnTimer();
    EXPECT_EQ(player.m_Settings.m_fPosRel, 0.0f);
    player.OnSequencePosRel(0.7f); // a drag on the strip is ignored
    EXPECT_EQ(player.m_Settings.m_fPosRel, 0.0f);
    EXPECT_FALSE(player.m_Frame.IsValid(1));
    EXPECT_TRUE(player.m_pImageLabel->pixmap().isNull());
    EXPECT_TRUE(player.m_pTimelineLabel->pixmap().isNull());
    // The controls still change settings.
    player.OnModeChanged(1);
    EXPECT_EQ(player.m_Settings.m_iMode, 1);
}

TEST_F(SequencePlayer, PictureAndStripAreComposedAndTheStripSetsThePosition)
{
    auto fake = source(3);
    CSequencePlayer player(nullptr);
    player.show();
    // Without an exposed window the labels may not have their final sizes, and the pictures and
    // m_rectTarget depend on these.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
    player.OnUpdate(false); // the labels have their sizes now
    EXPECT_FALSE(player.m_pImageLabel->pixmap().isNull());
    EXPECT_FALSE(player.m_pTimelineLabel->pixmap().isNull()) << "the strip is built at the showing";
    const QImage first = player.m_pImageLabel->pixmap().toImage();

    // A press inside the strip moves the position; the next tick draws it.
    QWidget *strip = player.m_pTimelineLabel;
    const QRectF target = player.m_pTimelineLabel->m_rectTarget;
    ASSERT_GT(target.width(), 10.0);
    const QPoint at(int(target.left() + target.width() * 0.75), int(target.center().y()));
    QTest::mousePress(strip, Qt::LeftButton, {}, at);
    EXPECT_TRUE(player.m_pTimelineLabel->m_bScrubbing);
    // The tolerance is two pixels of the strip, as the press point was cut to whole pixels. At a
    // width of 200 that is 0.01.
    EXPECT_NEAR(player.m_Settings.m_fPosRel, 0.75f, 2.0f / float(target.width()));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, at);
    EXPECT_FALSE(player.m_pTimelineLabel->m_bScrubbing);
    m_dTickMs = 60.0;
    // The player was never started, so this tick only redraws. At 0.75 of 511 steps a is 383,
    // which is pair 1, 2 with a share of 128 / 256.
    player.OnTimer();
    EXPECT_EQ(player.m_Frame.m_uiFrameA, 1u);
    EXPECT_EQ(player.m_Frame.m_uiFrameB, 2u);
    EXPECT_NE(player.m_pImageLabel->pixmap().toImage(), first) << "the picture follows the position";
    // A press on the border starts no drag.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(player.m_pTimelineLabel->m_bScrubbing);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(1, 1));

    // Without weight maps the picture keeps what it showed.
    const QImage shown = player.m_pImageLabel->pixmap().toImage();
    fake->m_bNoMaps = true;
    // At 0.1 a is 51, which picks exposures 0 and 1. The position therefore asks for another
    // picture, and only the missing maps can keep the old one.
    player.m_Settings.m_fPosRel = 0.1f;
    player.OnTimer();
    EXPECT_EQ(player.m_pImageLabel->pixmap().toImage(), shown);
    player.m_pBottomControls->m_pCloseButton->click();
    EXPECT_EQ(player.result(), int(QDialog::Accepted));
}
