/*
 * Shows the compare window on two flat 16-bit pictures and checks its modes, loupe, radar and
 * title while it is up. The tests hand a window to show(), which runs a callback inside the
 * window's event loop and then accepts it, so the callback copies what is checked later into
 * locals. The parameter block holds raw pointers into the fixture's vectors, which must therefore
 * stay alive and in place while a window is shown. SetUp fixes the screen size first because the
 * window derives its own size from it.
 */
#include "engine/settings/MP_preferences.h"
#include "windows/views/CSRCompareWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class SRCompareWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1920, 1080);
        m_Original.assign(std::size_t(400) * 300 * 3, 20000);
        m_Processed.assign(std::size_t(1600) * 1200 * 3, 50000);
        // The zeroing has to come before the fields are filled. It also leaves m_pTitle null,
        // which gives the first test the default title.
        std::memset(&m_Params, 0, sizeof(m_Params));
        m_Params.m_pOriginal = m_Original.data();
        m_Params.m_iOriginalWidth = 400;
        m_Params.m_iOriginalHeight = 300;
        m_Params.m_pProcessed = m_Processed.data();
        m_Params.m_iProcessedWidth = 1600;
        m_Params.m_iProcessedHeight = 1200;
        m_Params.m_fStartCentreX = 0.5f;
        m_Params.m_fStartCentreY = 0.5f;
    }
    // Runs Show with `during` called once the window is up; then accepts.
    int show(CSRCompareWindow &window, const std::function<void()> &during)
    {
        // Show blocks until the window is accepted, so the timer is queued beforehand and fires
        // once the event loop inside Show runs. The captures by reference work because both
        // arguments outlive that blocking call.
        QTimer::singleShot(0, &window, [&] {
            during();
            window.OnAccept();
        });
        return window.Show(&m_Params);
    }
    std::vector<quint16> m_Original;
    std::vector<quint16> m_Processed;
    SSuReCompareParams m_Params;
};

TEST_F(SRCompareWindow, ModeChangesAskForTheirUpdatesAndSwapTheCaptions)
{
    CSRCompareWindow window;
    // The window takes 85 percent of the screen: 1920 * 0.85 = 1632 and 1080 * 0.85 = 918.
    EXPECT_EQ(window.size(), QSize(1632, 918));
    QSignalSpy updates(window.m_pTopControls, &CSuRe_TopControls::SigUpdate);
    QString left1, left0;
    show(window, [&] {
        left1 = window.m_pInfoAera->m_pLeftLabel->text();
        window.m_pTopControls->m_pDisplayModeButtons[0]->click(); // 1 -> 0
        left0 = window.m_pInfoAera->m_pLeftLabel->text();
        window.m_pTopControls->m_pDisplayModeButtons[2]->click(); // 0 -> 2
    });
    // Two clicks must give exactly two signals, so opening the window in mode 1 may not emit one
    // itself.
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0x10u);
    EXPECT_EQ(updates.at(1).at(0).toUInt(), 0x12u);
    EXPECT_EQ(left1, QStringLiteral("Compare Window Original Image FAMILY_VERDANE"));
    EXPECT_EQ(left0, QStringLiteral("Compare Window Processed Image FAMILY_VERDANE"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Compare view")); // null title
}

TEST_F(SRCompareWindow, ASecondShowStartsAgainAndTheTitleIsTheCallers)
{
    CSRCompareWindow window;
    show(window, [&] {
        window.m_pTopControls->m_pDisplayModeButtons[3]->click();
        window.m_pTopControls->m_pZoomButton->click();
        window.m_pTopControls->m_pRadarButton->setChecked(false);
        window.m_pImage->SetCentre(0.1, 0.9);
    });
    const wchar_t title[] = L"Vergleichsansicht";
    m_Params.m_pTitle = title;
    CSuRe_TopControls *bar = window.m_pTopControls;
    // The start values are the opposite of what is expected, so a callback that does not run makes
    // the test fail.
    int mode = -1;
    bool radar = false, zoom = true;
    QPointF centre;
    bool zoomModesEnabled = true;
    show(window, [&] {
        mode = bar->m_iDisplayMode;
        radar = bar->m_bRadar;
        zoom = bar->m_bZoom;
        centre = window.m_pImage->m_ptCentre;
        zoomModesEnabled = bar->m_pZoomModeButtons[1]->isEnabled();
    });
    EXPECT_EQ(mode, 1);
    EXPECT_TRUE(radar);
    EXPECT_FALSE(zoom);
    EXPECT_FALSE(zoomModesEnabled);
    EXPECT_NEAR(centre.x(), 0.5, 0.01);
    EXPECT_NEAR(centre.y(), 0.5, 0.01);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vergleichsansicht"));
}

// An inner area of 1000 x 600: a loupe of 340 x 204 showing 113 x 68
// picture pixels; the picture does not fit, so the radar is offered.
TEST_F(SRCompareWindow, LoupeSizeAndRadar)
{
    CSRCompareWindow window;
    CSuRe_Image *image = nullptr;
    bool radarEnabled = false;
    show(window, [&] {
        image = window.m_pImage;
        image->setMinimumSize(0, 0);
        // The frame takes 12 pixels in each direction, leaving 1000 x 600. The loupe is 34 percent
        // of that, 340 x 204, and covers a third as many picture pixels: 340 / 3 = 113 and 204 / 3
        // = 68.
        image->setFixedSize(1012, 612);
        window.m_pTopControls->m_pZoomButton->click();
        image->Update(0x3E);
        window.m_pTopControls->UpdateButtons();
        radarEnabled = window.m_pTopControls->m_pRadarButton->isEnabled();
        image->m_ptCursor = QPoint(300, 300);
        image->Update(0x80);
    });
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_rectLoupeSize.size(), QSize(340, 204));
    EXPECT_EQ(image->m_LoupeRegion, QSize(113, 68));
    EXPECT_TRUE(image->m_bLoupeShown);
    EXPECT_TRUE(radarEnabled);
}

// Bad input: a processed picture smaller than the area fits at every pan
// position (no radar); no pictures at all render nothing and do not crash.
TEST_F(SRCompareWindow, SmallOrMissingPictures)
{
    // The smaller assign reuses the vector's storage, so the pointer already in m_Params stays
    // valid and just the sizes need changing.
    m_Processed.assign(std::size_t(200) * 100 * 3, 50000);
    m_Params.m_iProcessedWidth = 200;
    m_Params.m_iProcessedHeight = 100;
    CSRCompareWindow window;
    bool radarEnabled = true;
    QRect canvas, windowRect;
    show(window, [&] {
        radarEnabled = window.m_pTopControls->m_pRadarButton->isEnabled();
        canvas = window.m_pImage->m_rectCanvas;
        windowRect = window.m_pImage->m_rectWindow;
    });
    EXPECT_FALSE(radarEnabled);
    EXPECT_EQ(canvas.size(), QSize(200, 100));
    // Original and processed view lie side by side, each as wide as the picture: 2 * 200 = 400.
    EXPECT_EQ(windowRect.size(), QSize(400, 100));

    m_Params.m_pProcessed = nullptr;
    m_Params.m_iProcessedWidth = 0;
    m_Params.m_iProcessedHeight = 0;
    bool canvasValid = true;
    EXPECT_EQ(show(window, [&] { canvasValid = window.m_pImage->m_rectCanvas.isValid(); }), 0);
    EXPECT_FALSE(canvasValid);
}

} // namespace
