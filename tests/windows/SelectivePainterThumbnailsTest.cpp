// The selective painter's thumbnail buttons: sizes, the image, texture and
// empty displays, and the selector thumbnail's painted buttons.
#include "tests/common/TestHome.h"

#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "windows/painter/CSePa_Thumbnails.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace sp_thumbs_test {

// One engine serves the whole suite, while the settings are reset before each test and the shared
// texture slot is freed after it, so no test starts with a picture left by another.
class SPThumbnails : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    void TearDown() override { MP_UI_FreeTextureSlot(kSlot); }
    // Sends the event straight to the widget and returns once it is handled, so its effect can be
    // checked on the next line. As in Qt, button is the one that caused the event and held is what
    // is still down after it: a left press passes left twice, a left release passes left and
    // NoButton.
    static void Mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Asks for the pixmap at the icon size, so at a device pixel ratio of 1 the pixel positions in
    // the tests are icon positions: a 60 x 60 thumbnail has a 50 x 50 icon with its middle at (25,
    // 25).
    static QImage IconImage(const CSePa_Thumbnail &t) { return t.icon().pixmap(t.iconSize()).toImage(); }
    // A light grey 64 x 32 texture in the slot.
    static void FillSlot()
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(MP_UI_AllocTextureSlot(kSlot, 64, 32, 3, 0), 0);
        unsigned char *b = MP_UI_GetTextureSlotBuffer(kSlot);
        for (int i = 0; i < 64 * 32; ++i) {
            b[i * 3] = 200;
            b[i * 3 + 1] = 200;
            b[i * 3 + 2] = 200;
        }
    }
    static constexpr int kSlot = 805;
};

TEST_F(SPThumbnails, NeverSmallerThanTwentyPixels)
{
    CSePa_Thumbnail t(true, nullptr);
    EXPECT_EQ(t.size(), QSize(20, 20));
    EXPECT_EQ(t.iconSize(), QSize(10, 10));
    // Width and height are limited separately: 8 rises to 20 while 300 stays.
    t.SetSize(QSize(8, 300));
    EXPECT_EQ(t.size(), QSize(20, 300));
    t.SetSize(QSize(0, 50)); // ignored
    EXPECT_EQ(t.size(), QSize(20, 300));
    CSePa_TextureThumbnail s(true, nullptr);
    s.LayoutButtons();
    // A fifth of the 10 pixel icon would be 2, so the 10 expected here is a lower limit for the
    // buttons.
    for (int i = 0; i < CSePa_TextureThumbnail::eButtonCount; ++i)
        EXPECT_EQ(s.Button(i)->Rect().size(), QSize(10, 10)) << i;
    s.SetSize(QSize(130, 130)); // icon 120: buttons 24, the icon 20 inside
    s.LayoutButtons();
    EXPECT_EQ(s.Button(CSePa_TextureThumbnail::eDelete)->Rect(), QRect(96, 96, 24, 24));
    EXPECT_EQ(s.Button(CSePa_TextureThumbnail::eLoad)->IconRect(), QRect(12, 12, 20, 20));
}

TEST_F(SPThumbnails, ImageTextureAndEmptyDisplays)
{
    CSePa_Thumbnail t(true, nullptr);
    t.SetSize(QSize(60, 60));
    // A white 40 x 20 picture, fitted into the 50 x 50 icon.
    std::vector<std::uint16_t> img(std::size_t(40) * 20 * 3, 65535);
    SSePa_ThumbnailData d;
    // The vector lives to the end of the test, so the raw pointer handed over here stays valid for
    // every later call.
    d.Image.Set(img.data(), QSize(40, 20));
    t.SetImage(d);
    EXPECT_EQ(t.DisplayMode(), CSePa_Thumbnail::eImage);
    const QImage shown = IconImage(t);
    ASSERT_FALSE(shown.isNull());
    // Fitting 40 x 20 into 50 x 50 scales by 1.25 to 50 x 25, which leaves bands above and below;
    // the middle pixel is certain to lie on the picture.
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::white));
    // An image view without data shows the empty state.
    t.SetImage(SSePa_ThumbnailData());
    EXPECT_EQ(t.DisplayMode(), CSePa_Thumbnail::eCheckerboard);
    // The key changes when another icon is set, so an equal key shows that Clear() did not even
    // rebuild the same checkerboard.
    const qint64 checker = t.icon().cacheKey();
    t.Clear();
    EXPECT_EQ(t.icon().cacheKey(), checker) << "clearing an empty thumbnail changes nothing";

    // A texture, then an empty slot: the empty state, not the old picture.
    FillSlot();
    SSePa_ThumbnailData tex;
    tex.iTextureSlot = kSlot;
    t.SetTexture(tex);
    EXPECT_EQ(t.DisplayMode(), CSePa_Thumbnail::eTexture);
    EXPECT_EQ(QColor(IconImage(t).pixel(25, 25)).red(), 200);
    MP_UI_FreeTextureSlot(kSlot);
    // The same slot number is passed again, so this fails if the thumbnail trusts an unchanged
    // number instead of looking at the slot.
    t.SetTexture(tex);
    EXPECT_NE(QColor(IconImage(t).pixel(25, 25)).red(), 200) << "a deleted texture no longer shows";
    tex.iTextureSlot = -1;
    t.SetTexture(tex);
    EXPECT_NE(QColor(IconImage(t).pixel(25, 25)).red(), 200);
    // With false in the constructor the empty state is no icon at all, not a checkerboard.
    CSePa_Thumbnail plain(false, nullptr);
    plain.SetSize(QSize(60, 60));
    plain.SetTexture(tex);
    EXPECT_TRUE(plain.icon().isNull());
}

TEST_F(SPThumbnails, PaintedButtonsOfTheSelectorThumbnail)
{
    CSePa_TextureThumbnail t(true, nullptr);
    t.SetSize(QSize(130, 130));
    t.show();
    QApplication::processEvents();
    QSignalSpy load(&t, &CSePa_TextureThumbnail::SigLoad), del(&t, &CSePa_TextureThumbnail::SigDelete);
    QSignalSpy released(&t, &QPushButton::released);
    CSePa_ThumbnailButton *open = t.Button(CSePa_TextureThumbnail::eOpen);
    CSePa_ThumbnailButton *loadButton = t.Button(CSePa_TextureThumbnail::eLoad);
    // Hovering shows the open button only after its delay.
    Mouse(&t, QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(open->IsWaiting());
    EXPECT_FALSE(open->IsVisible());
    EXPECT_TRUE(t.ExtraButtonsClosed());
    // Called directly so that the test need not wait for the hover delay.
    t.OnOpenPresssed();
    EXPECT_FALSE(open->IsVisible());
    EXPECT_TRUE(loadButton->IsVisible()) << "load, save and delete at once";
    EXPECT_FALSE(t.ExtraButtonsClosed()) << "the close button waits";

    // Press on load and release inside: SigLoad, and the thumbnail itself
    // was not pressed.
    const QPoint l = loadButton->Rect().center();
    Mouse(&t, QEvent::MouseMove, l, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(loadButton->State(), 1);
    Mouse(&t, QEvent::MouseButtonPress, l, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(loadButton->State(), 2);
    // The painted buttons are not child widgets: the thumbnail gets the press itself and must keep
    // it from QPushButton, or it would go down as well.
    EXPECT_FALSE(t.isDown());
    Mouse(&t, QEvent::MouseButtonRelease, l, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(load.count(), 1);
    EXPECT_EQ(released.count(), 0);
    // Pressed, then released outside: nothing.
    Mouse(&t, QEvent::MouseMove, l, Qt::NoButton, Qt::NoButton);
    Mouse(&t, QEvent::MouseButtonPress, l, Qt::LeftButton, Qt::LeftButton);
    Mouse(&t, QEvent::MouseButtonRelease, QPoint(65, 65), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(load.count(), 1);

    // Without a user file the delete button neither shows nor presses.
    CSePa_ThumbnailButton *deleteButton = t.Button(CSePa_TextureThumbnail::eDelete);
    // repaint() paints before it returns, so the enabled state is read after a finished paint.
    t.repaint();
    EXPECT_FALSE(deleteButton->IsEnabled());
    const QPoint dpos = deleteButton->Rect().center();
    Mouse(&t, QEvent::MouseMove, dpos, Qt::NoButton, Qt::NoButton);
    Mouse(&t, QEvent::MouseButtonPress, dpos, Qt::LeftButton, Qt::LeftButton);
    Mouse(&t, QEvent::MouseButtonRelease, dpos, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(del.count(), 0);
    // A count of exactly 1 also proves that the earlier release at (65, 65), after a press on
    // load, was not passed on as a click of the thumbnail.
    EXPECT_EQ(released.count(), 1) << "the press went to the thumbnail";

    t.OnClosePresssed();
    EXPECT_FALSE(loadButton->IsVisible());
    EXPECT_TRUE(t.ExtraButtonsClosed());
}

} // namespace sp_thumbs_test
