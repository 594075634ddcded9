/*
 * Runs HDRPanoramaView on a small synthetic picture and checks its size, zoom, turning, stored
 * inversion options and timer. Before each test the fixture sets a screen size, deletes the
 * settings file and registers a static image source, so a view built afterwards starts from
 * defaults. Some tests call the view's handlers and calcView directly, which needs no running
 * timer; the last one sends mouse events to a shown view. The image source points into the
 * fixture's own buffer, so TearDown clears it before that buffer is destroyed.
 */
#include "app/CApplicationSettings.h"
#include "engine/settings/MP_preferences.h"
#include "windows/panorama/HDRPanoramaView.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

class PanoramaView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetScreenSize(1280, 1024);
        QDir().mkpath(CApplicationSettings::UserDataFolder());
        QFile::remove(HDRPanoramaView::settingsFilePath());
        m_Image.assign(std::size_t(64) * 32 * 3, 0);
        // Just the first of the three components is filled. The largest value is 63 * 1000 =
        // 63000, which still fits into 16 bits.
        for (int x = 0; x < 64; ++x) // a horizontal ramp: turning changes the view
            for (int y = 0; y < 32; ++y)
                m_Image[std::size_t(y * 64 + x) * 3] = std::uint16_t(x * 1000);
        HDRPanoramaView::SetImageSource([this](int *w, int *h) -> const std::uint16_t * {
            *w = 64;
            *h = 32;
            return m_Image.data();
        });
    }
    void TearDown() override
    {
        HDRPanoramaView::SetImageSource({});
        MP_UI_SetScreenSize(1920, 1080);
    }
    std::vector<std::uint16_t> m_Image;
};

} // namespace

TEST_F(PanoramaView, PictureSizeFollowsTheScreen)
{
    // The first three rows give nine tenths of the screen width and half of that as height: 2560
    // becomes 2304 x 1152. On the wide 3840 x 1080 screen that rule would give 3456 x 1728, taller
    // than the screen, so a smaller picture is expected.
    const struct {
        int w, h, pw, ph;
    } table[] = {{2560, 1440, 2304, 1152}, {1280, 1024, 1152, 576}, {1920, 1080, 1728, 864}, {3840, 1080, 2080, 1024}};
    for (const auto &c : table)
        EXPECT_EQ(HDRPanoramaView::pictureSize(c.w, c.h), QSize(c.pw, c.ph)) << c.w << "x" << c.h;
    HDRPanoramaView view;
    EXPECT_EQ(view.m_pScrollArea->size(), QSize(1152, 576));
}

TEST_F(PanoramaView, WheelDragAutomaticAndPitchLimits)
{
    HDRPanoramaView view;
    view.m_fZoom = 1.0f;
    view.wheelZoom(120);
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 1.48f);
    // Nothing advances the animation here, so the loop moves m_fZoom to its target by hand before
    // turning the wheel again. Twenty large steps must end at the upper limit, not beyond it.
    for (int i = 0; i < 20; ++i) {
        view.m_fZoom = view.m_fZoomTarget;
        view.wheelZoom(1200);
    }
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 5.0f);
    for (int i = 0; i < 20; ++i) {
        view.m_fZoom = view.m_fZoomTarget;
        view.wheelZoom(-240);
    }
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 0.5f);

    view.m_pAutoButton->click();
    EXPECT_TRUE(view.m_bAuto);
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 1.0f);
    view.m_fZoom = 1.0f;
    view.cursorDrag(30, 60); // dragged left and up
    EXPECT_FALSE(view.m_bAuto);
    EXPECT_FALSE(view.m_pAutoButton->isChecked());
    EXPECT_GT(view.m_fYawSpeed, 0.0f);
    EXPECT_LT(view.m_fPitchSpeed, 0.0f);
    view.m_pInvertHorizontalButton->click();
    view.cursorDrag(30, 60);
    EXPECT_LT(view.m_fYawSpeed, 0.0f);

    view.m_fPitch = 1.5f;
    // In 1 ms this speed adds about 10 / 30 = 0.33 to the pitch of 1.5, which passes a quarter
    // turn (1.5707963). calcView must stop at the limit and also drop the speed.
    view.m_fPitchSpeed = 10.0f; // per 30 ms; the first interval is 1 ms
    view.calcView();
    EXPECT_FLOAT_EQ(view.m_fPitch, 1.5707963f);
    EXPECT_EQ(view.m_fPitchSpeed, 0.0f);
}

TEST_F(PanoramaView, InversionIsKeptInItsFileAndBadValuesReadAsOff)
{
    {
        HDRPanoramaView view;
        view.m_pInvertVerticalButton->click();
        // The view is still alive at this point, so the click itself must have stored the option,
        // not the closing of the view.
        QSettings s(HDRPanoramaView::settingsFilePath(), QSettings::IniFormat);
        EXPECT_TRUE(s.value("mousevertikalinvert").toBool());
        EXPECT_FALSE(s.value("mousehorizontalinvert").toBool());
    }
    // QVariant::toBool would turn "banana" and "7" into true, so the view has to test the stored
    // text more strictly than that.
    const struct {
        const char *text;
        bool vertical, horizontal;
    } table[] = {{"mousevertikalinvert=true\nmousehorizontalinvert=1\n", true, true},
                 {"mousevertikalinvert=banana\nmousehorizontalinvert=@Variant(\\0)\n", false, false},
                 {"mousevertikalinvert=7\n", false, false},
                 {"", false, false}};
    for (const auto &c : table) {
        QFile f(HDRPanoramaView::settingsFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[General]\n") + c.text);
        f.close();
        HDRPanoramaView view;
        view.show();
        EXPECT_EQ(view.m_bInvertVertical, c.vertical) << c.text;
        EXPECT_EQ(view.m_bInvertHorizontal, c.horizontal) << c.text;
        EXPECT_EQ(view.m_pInvertVerticalButton->isChecked(), c.vertical) << c.text;
        view.done(0);
        EXPECT_EQ(view.m_pTimer, nullptr);
    }
}

TEST_F(PanoramaView, ADragTurnsTheRenderedView)
{
    HDRPanoramaView view;
    view.show();
    ASSERT_NE(view.m_pTimer, nullptr);
    const QImage before = view.m_pViewLabel->pixmap().toImage();
    ASSERT_FALSE(before.isNull());
    QWidget *surface = view.m_pScrollArea->viewport();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(500, 300));
    QTest::mouseMove(surface, QPoint(300, 300));
    EXPECT_GT(view.m_fYawSpeed, 0.0f);
    const float yaw = view.m_fYaw;
    for (int i = 0; i < 5; ++i)
        view.calcView();
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_GT(view.m_fYaw, yaw);
    EXPECT_NE(view.m_pViewLabel->pixmap().toImage(), before);
    view.m_pExitButton->click();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.m_pTimer, nullptr);
}
