// The selective painter's right-hand blocks and what the painting view
// shows over the image: the radar and zoom controls, the mask display
// (opacity, override shortcut, colour), the close button, the coloured mask
// over the image, double-click zoom, override cursors and the dialog's
// shortcut group.
#include "tests/common/PaintSpy.h"
#include "tests/common/TestHome.h"

#include "app/CCursors.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "gui/HDRCollapsible.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "gui/HDRDialogBases.h"
#include "windows/painter/CSePa_CentralControls.h"
#include "windows/painter/CSePa_CompositePage.h"
#include "windows/painter/CSePa_MaskSlots.h"
#include "windows/painter/CSePa_Radar.h"
#include "windows/painter/CSePa_SideControls.h"
#include "windows/painter/CSePa_TexturePage.h"
#include "windows/painter/CSePa_TypeControlStack.h"
#include "windows/painter/CSePa_Widgets.h"
#include "windows/painter/CSelectivePainter.h"
#include "model/painter/CSelectivePainterModel.h"
#include "model/painter/ISePa_Host.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace sp_blocks_test {

// Serves one in-memory picture to the model, both as the post-processed and as the result image.
// An empty `post` stands for having no image, whatever w and h say. The file functions decline: no
// file is chosen, loading a mask fails with -1 and saving does nothing.
class Host : public ISePa_Host
{
public:
    int w = 0, h = 0;
    std::vector<std::uint16_t> post;
    // Builds a horizontal ramp with equal channels, so any colour seen later comes from a mask or
    // brush. Values must fit 16 bits: at width 640 the last column has 8000 + 50 * 639 = 39950,
    // and the ramp would wrap from column 1151 on.
    void SetImage(int width, int height)
    {
        w = width;
        h = height;
        post.assign(std::size_t(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    post[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(8000 + 50 * x);
    }
    // The pointer is borrowed from `post`, so a later SetImage can invalidate it. A fixture that
    // changes the image builds a new model afterwards.
    std::uint16_t *GetPostProcessedImage(int *width, int *height) override
    {
        *width = post.empty() ? 0 : w;
        *height = post.empty() ? 0 : h;
        return post.empty() ? nullptr : post.data();
    }
    std::uint16_t *GetResultImage(int *width, int *height) override { return GetPostProcessedImage(width, height); }
    QString SelectImageFile() override { return QString(); }
    int LoadImageAsMask(const QString &, int, int, std::uint16_t *) override { return -1; }
    void SaveMaskImage(int, int, const std::uint16_t *) override {}
};

// Builds a painter model on the host and a dialog on the model for every test. Each layer keeps a
// pointer to the one below, so they are created in this order and released in reverse.
class SPBlocks : public ::testing::Test
{
protected:
    // Runs once for a test suite, not for each test. SPSlots inherits it, so the engine is
    // initialised again before that suite, while SetUp resets the settings in between.
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        // Returns 0, the value of QDialog::Rejected, without showing anything, so a question asked
        // by the dialog cannot block the test run.
        GUI::SetModalRunner([](QDialog &) { return 0; });
        // Replaces the stored open or closed state of collapsible sections by a map. A key not in
        // the map counts as open. The callbacks must be in place before the dialog is built and
        // opened.
        CSePa_MainControls::SetCollapsibleStore(
            [this](const QString &key) { return stored.count(key) ? stored[key] : true; },
            [this](const QString &key, bool open) { stored[key] = open; });
        host.SetImage(640, 480);
        model = std::make_unique<CSelectivePainterModel>(&host);
        dialog = std::make_unique<CSelectivePainter>(model.get());
    }
    void TearDown() override
    {
        // Override cursors form a stack in the application object. A test that stops early may
        // leave several, and they would show up in the next test's checks.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // The dialog goes first because it uses the model. The store callbacks capture this
        // fixture, so they are removed once the dialog that calls them is gone.
        dialog.reset();
        model.reset();
        CSePa_MainControls::SetCollapsibleStore({}, {});
        GUI::SetModalRunner({});
    }
    // Initialises and shows the dialog. The event pass lets layout and first update run, without
    // which the display rectangle that At() relies on could still be empty. A failed ASSERT here
    // leaves just this helper, and the calling test goes on.
    void Open()
    {
        ASSERT_TRUE(dialog->Init(63));
        dialog->show();
        QApplication::processEvents();
        ASSERT_FALSE(dialog->View()->DisplayRect().isEmpty());
    }
    // Sends the event straight to the widget, so its effects are visible on return. `held` is the
    // button state with the event applied: it contains the button on a press and no longer does on
    // its release.
    void Mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    QPoint At(int x, int y) const
    {
        // Maps the middle of an image pixel to view coordinates. With an image 640 wide shown 320
        // wide from left 10, x = 80 gives 10 + int(80.5 * 320 / 640) = 50.
        const QRect r = dialog->View()->DisplayRect();
        return QPoint(r.left() + int((x + 0.5) * r.width() / host.w), r.top() + int((y + 0.5) * r.height() / host.h));
    }
    // A selected standard mask, fully painted over its left half and active.
    void PaintLeftHalf()
    {
        // The pixels are written past the painter, so the steps that a stroke would cause follow
        // by hand: the flags, the full overlay and a dialog update. Without them the view would
        // still treat the mask as empty. In the 640-wide image, columns 0 to 319 are painted.
        dialog->MaskControls()->SelectRow(0);
        TSePa_MaskBuffer &b = model->Masks().GetBuffer(model->Masks().GetSelectedMask());
        for (int y = 0; y < host.h; ++y)
            for (int x = 0; x < host.w / 2; ++x)
                b.Data()[std::size_t(y) * host.w + x] = 65535;
        b.GetParam()->bOccupied = b.GetParam()->bActive = true;
        model->Masks().UpdateOverlayFull();
        dialog->OnUpdate(0);
    }
    static bool Near(const QColor &a, const QColor &b)
    {
        // Allows a difference of 2 per channel for rounding in the colour conversion. Alpha is not
        // compared.
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    }
    // Takes a point in view coordinates and renders the widget with everything laid over the
    // image. DisplayImage(), in contrast, is indexed by image pixels and holds no mask.
    QRgb Shown(QPoint at) { return dialog->View()->grab().toImage().pixel(at); }

    Host host;
    std::map<QString, bool> stored;
    std::unique_ptr<CSelectivePainterModel> model;
    std::unique_ptr<CSelectivePainter> dialog;
};

TEST_F(SPBlocks, BlockSizesFollowTheScreenWidth)
{
    // 1920 pixels: unit 50, blocks 350 wide.
    EXPECT_EQ(SePa_BlockWidth(), 350);
    // The sizes are read without Open(), so they have to be fixed when the dialog is constructed.
    // The radar and the sliders come out narrower than the 350 of their block.
    EXPECT_EQ(dialog->MainControls()->width(), 350);
    EXPECT_EQ(CSePa_MainControls::RadarWidth(), 320);
    EXPECT_EQ(dialog->MainControls()->Radar()->size(), QSize(320, 240));
    EXPECT_EQ(CSePa_MainControls::ZoomSliderWidth(), 278);
    EXPECT_EQ(CSePa_MaskDisplayControls::OpacitySliderWidth(), 326);
    EXPECT_EQ(dialog->PageControls()->CloseButton()->size(), QSize(330, 34));
}

TEST_F(SPBlocks, ClearedDisplayStateAndTheMaskColour)
{
    Open();
    CSePa_MaskDisplayControls *d = dialog->MaskDisplayControls();
    d->OpacitySlider()->SetValueRel(0.8f);
    EXPECT_FLOAT_EQ(d->GetOpacity(), 0.8f);
    d->ColorButton(1)->click();
    dialog->Clear();
    // Clear must undo both changes made above, the opacity of 0.8 and colour 1. Colour 3 is the
    // yellow that the later tests look for.
    EXPECT_FLOAT_EQ(d->OpacitySlider()->GetValueRel(), 0.5f);
    EXPECT_TRUE(d->ColorButton(3)->isChecked());
    EXPECT_EQ(d->GetMaskColor(), QColor(224, 224, 32));
    // An index outside the palette gives white instead of reading past its end.
    EXPECT_EQ(CSePa_MaskDisplayControls::MaskColor(9), QColor(Qt::white));

    Open();
    PaintLeftHalf();
    // The mask display takes the chosen colour; the same colour again does
    // nothing.
    EXPECT_TRUE(Near(model->Masks().GetMaskDisplayImage().pixelColor(10, 10), QColor(224, 224, 32)));
    QSignalSpy updates(d, &CSePa_MaskDisplayControls::SigUpdate);
    // Only a press is sent, without a release, because the colour is taken on the press. Button 3
    // is already the current colour, so no update may follow.
    QTest::mousePress(d->ColorButton(3), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 0);
    QTest::mousePress(d->ColorButton(6), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 1);
    // The mask picture is read directly after the press, with no call to OnUpdate, so the signal
    // itself has to recolour it.
    EXPECT_TRUE(Near(model->Masks().GetMaskDisplayImage().pixelColor(10, 10), QColor(64, 64, 255)));
}

TEST_F(SPBlocks, TheViewLaysTheMaskOverTheImageWithTheDisplayOpacity)
{
    Open();
    PaintLeftHalf();
    // Column 80 lies in the painted half, which ends at 319, and column 560 in the empty one.
    const QPoint masked = At(80, 240), clear = At(560, 240);
    const QRgb plainMasked = dialog->View()->DisplayImage().pixel(80, 240);
    const QRgb tinted = Shown(masked);
    EXPECT_NE(tinted, plainMasked) << "the yellow mask shows at half opacity";
    EXPECT_EQ(Shown(clear), dialog->View()->DisplayImage().pixel(560, 240)) << "nothing where the mask is empty";

    // "toggleMaskOpacity": off, then full, then back to the slider's value.
    CSePa_MaskDisplayControls *d = dialog->MaskDisplayControls();
    d->OnOpacityOverwriteMin();
    EXPECT_FLOAT_EQ(d->GetDisplayOpacity(), 0.0f);
    // The override just locks the slider and leaves its value of 0.5 alone. That is why ending the
    // override brings back 0.5 and exactly the earlier tint.
    EXPECT_FALSE(d->OpacitySlider()->IsControlsEnabled());
    EXPECT_EQ(Shown(masked), plainMasked);
    d->OnOpacityOverwriteMax();
    EXPECT_TRUE(d->IsOverwriteOn()) << "the other key switches the override instead of ending it";
    EXPECT_FLOAT_EQ(d->GetDisplayOpacity(), 1.0f);
    d->OnOpacityOverwriteMax();
    EXPECT_FALSE(d->IsOverwriteOn());
    EXPECT_FLOAT_EQ(d->GetDisplayOpacity(), 0.5f);
    EXPECT_TRUE(d->OpacitySlider()->IsControlsEnabled());
    EXPECT_EQ(Shown(masked), tinted);
}

TEST_F(SPBlocks, TheBrushPictureFollowsTheCursorInTheMaskColour)
{
    Open();
    dialog->MaskControls()->SelectRow(0);
    dialog->PaintControls()->ModeButton(0)->click();
    const QPoint at = At(320, 240);
    // Moving without a button is enough to place the brush. No stroke is started, so the mask
    // stays empty and the colour counted below is the brush picture's.
    Mouse(dialog->View(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(model->Painter().GetBrushArea().IsValid());
    // The image is grey; only the yellow brush picture brings colour.
    const QImage shown = dialog->View()->grab().toImage();
    int coloured = 0;
    for (int y = at.y() - 15; y <= at.y() + 15; ++y)
        for (int x = at.x() - 15; x <= at.x() + 15; ++x) {
            const QColor c = shown.pixelColor(x, y);
            // Grey pixels have red equal to blue, while the mask yellow (224, 224, 32) differs by
            // 192 at full strength. The threshold of 20 still catches a faint brush and ignores
            // rounding.
            coloured += c.red() - c.blue() > 20 ? 1 : 0;
        }
    EXPECT_GT(coloured, 0);
    dialog->PaintControls()->OnStopPainting();
}

TEST_F(SPBlocks, ABrushMoveRepaintsOnlyTheBrushRectanglesAtOnce)
{
    PaintSpy spy;
    Open();
    dialog->MaskControls()->SelectRow(0);
    dialog->PaintControls()->ModeButton(0)->click();
    QSlider *size = dialog->PaintControls()->Slider(CSePa_PaintControls::eSize);
    // The smallest brush keeps both rectangles well under half the view, which the width check
    // below depends on.
    size->setValue(size->minimum());
    CSePa_Image *view = dialog->View();
    // Works out the rectangle the view should repaint for the current brush: size plus 40 image
    // pixels, scaled by the mean of both axis scales, centred on the cursor and grown by 2 on each
    // side. Size 20 at scale 0.5 gives a side of 30, a half of 15 and a rectangle of 34 x 34.
    const auto brushRect = [&] {
        const SSePa_BrushArea &area = model->Painter().GetBrushArea();
        const QRect d = view->DisplayRect();
        const double scale = (double(d.width()) / host.w + double(d.height()) / host.h) / 2;
        const int side = int(std::lround((area.size + 40) * scale));
        const int half = int(std::lround(side * 0.5));
        return QRect(area.viewPos - QPoint(half, half), QSize(side, side)).adjusted(-2, -2, 2, 2);
    };
    const QPoint a = At(200, 240), b = At(230, 250);
    Mouse(view, QEvent::MouseMove, a, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(model->Painter().GetBrushArea().IsValid());
    // Must be taken now, since the lambda reads the live brush area and the next move overwrites
    // it.
    const QRect before = brushRect();
    // Delivers the paints still pending, so that the spy installed next records just those caused
    // by the second move.
    QApplication::processEvents();
    view->installEventFilter(&spy);

    Mouse(view, QEvent::MouseMove, b, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(spy.regions.size(), 1) << "painted at once, before the event loop runs";
    // The old rectangle belongs to the region too, otherwise the brush picture would stay behind
    // at its former place. Parts outside the view are cut off.
    const QRegion expected = QRegion(before) + brushRect();
    EXPECT_EQ(spy.regions[0], expected & view->rect());
    EXPECT_LT(spy.regions[0].boundingRect().width(), view->width() / 2) << "not the whole view";

    // With a new image the whole view is painted, also with the brush flag.
    spy.regions.clear();
    // The image flag outweighs the brush flag: limiting the paint to the brush would leave the old
    // image around it.
    view->Update(kSePa_UpdateImage | kSePa_UpdateBrushRegion);
    ASSERT_EQ(spy.regions.size(), 1);
    EXPECT_EQ(spy.regions[0], QRegion(view->rect()));
    // Outside the paint modes there are no brush rectangles: the whole view.
    dialog->PaintControls()->OnStopPainting();
    spy.regions.clear();
    view->Update(kSePa_UpdateBrushRegion);
    ASSERT_EQ(spy.regions.size(), 1);
    EXPECT_EQ(spy.regions[0], QRegion(view->rect()));
    view->removeEventFilter(&spy);
}

TEST_F(SPBlocks, MaskControlsRestWhilePickingAMaskAndKeepTheirScrollPosition)
{
    Open();
    CSePa_ScrollArea *scroll = dialog->MaskScrollArea();
    QScrollBar *bar = scroll->verticalScrollBar();
    // The range is set by hand so that 120 is a valid position whatever the layout gives.
    bar->setRange(0, 200);
    bar->setValue(120);
    // While this mode is active, the mask controls and the page controls are disabled. OnUpdate is
    // what applies the mode to the widgets, so each change of mode is followed by one.
    model->Painter().SetActive(7, -1);
    dialog->OnUpdate(0);
    EXPECT_FALSE(scroll->isEnabled());
    EXPECT_FALSE(dialog->PageControls()->isEnabled());
    EXPECT_EQ(scroll->SavedPosition(), 120);
    // Stands for a scroll that happens while the area is disabled. Enabling it again has to bring
    // back 120, not keep 10.
    bar->setValue(10);
    model->Painter().SetActive(0, -1);
    dialog->OnUpdate(0);
    EXPECT_TRUE(scroll->isEnabled());
    EXPECT_TRUE(dialog->PageControls()->isEnabled());
    EXPECT_EQ(bar->value(), 120) << "the position is back";
    // A range change while disabled drops the saved position.
    model->Painter().SetActive(7, -1);
    dialog->OnUpdate(0);
    // After a new range, 120 may point at different controls, so the saved position is given up
    // and the 5 set here survives.
    bar->setRange(0, 300);
    bar->setValue(5);
    model->Painter().SetActive(0, -1);
    dialog->OnUpdate(0);
    EXPECT_EQ(bar->value(), 5);
}

TEST_F(SPBlocks, RadarShowsTheImageAndMovesTheView)
{
    Open();
    CSePa_Radar *radar = dialog->MainControls()->Radar();
    ASSERT_FALSE(radar->pixmap().isNull()) << "the first update pass after showing builds the thumbnail";
    EXPECT_EQ(radar->pixmap().size(), QSize(320, 240));
    EXPECT_TRUE(radar->DrawsFrame());
    CSePa_Image *view = dialog->View();
    // Zooming far in leaves the view room to move. At fit size the press below could not shift the
    // centre.
    view->SetZoom(QPointF(0.5, 0.5), view->GetMaxZoom());
    EXPECT_LT(radar->ZoomArea().width(), 0.2);
    // A press in the radar's right part moves the view's centre there.
    const QRect p = radar->UpdatePixmapRect();
    // Three quarters across the thumbnail means a relative x of 0.75, independent of the
    // thumbnail's margins because the point is taken from its own rectangle.
    Mouse(radar, QEvent::MouseButtonPress, QPoint(p.left() + p.width() * 3 / 4, p.center().y()), Qt::LeftButton,
          Qt::LeftButton);
    Mouse(radar, QEvent::MouseButtonRelease, QPoint(p.left() + p.width() * 3 / 4, p.center().y()), Qt::LeftButton,
          Qt::NoButton);
    EXPECT_NEAR(view->GetCenter().x(), 0.75, 0.02);
    // The zoom slider follows the view; its 1:1 button is off at 1:1.
    dialog->OnUpdate(0);
    // The slider does not follow by itself here, since the view was zoomed directly and OnUpdate
    // carries the new zoom over. Its ends are 1 for the largest zoom and 0 for the fitted image,
    // which is zoom 1.0.
    EXPECT_NEAR(dialog->MainControls()->ZoomSlider()->GetValueRel(), 1.0f, 0.01f);
    view->SetZoom(view->GetCenter(), view->GetZoom1To1());
    dialog->OnUpdate(0);
    EXPECT_FALSE(dialog->MainControls()->ZoomOneToOneButton()->isEnabled());
    dialog->MainControls()->ZoomSlider()->SetValueRel(0.0f);
    EXPECT_DOUBLE_EQ(view->GetZoom(), 1.0);
    dialog->OnUpdate(0);
    EXPECT_TRUE(dialog->MainControls()->ZoomOneToOneButton()->isEnabled());
    QTest::mousePress(dialog->MainControls()->ZoomOneToOneButton(), Qt::LeftButton);
    EXPECT_NEAR(view->GetZoom(), view->GetZoom1To1(), 1e-6);

    // A zoom area under 5 x 5 radar pixels is drawn as a cross.
    radar->OnSetZoomAera(QRectF(0.5, 0.5, 0.005, 0.005));
    EXPECT_FALSE(radar->DrawsFrame());
    // Thumbnails of nothing or of an extreme shape are empty, not an error.
    radar->UpdatePixmap(nullptr, 0, 0);
    EXPECT_TRUE(radar->pixmap().isNull());
    // Scaled down to a width of 320, a single row would be 320 / 20000 = 0.016 pixels high, so
    // there is no thumbnail to build.
    std::vector<std::uint16_t> strip(std::size_t(20000) * 3, 1000);
    radar->UpdatePixmap(strip.data(), 20000, 1);
    EXPECT_TRUE(radar->pixmap().isNull());
    radar->UpdatePixmapRect();
    // Without a thumbnail there is nothing to map to. The result (-1, -1) lies outside the range 0
    // to 1 and so cannot be mistaken for a position.
    EXPECT_EQ(radar->MapToImageRel(QPoint(5, 5)), QPointF(-1, -1));
}

TEST_F(SPBlocks, TheRadarSectionStateIsKeptAtClose)
{
    // The dialog already exists at this point, so the state has to be read when it is opened, not
    // when it is constructed.
    stored[QStringLiteral("SelectivePainter/Radar")] = false;
    Open();
    HDRCollapsible *c = dialog->MainControls()->Collapsible();
    EXPECT_FALSE(c->IsOpened());
    // Changing the section does not need to reach the store at once. FinishShow writes it and also
    // drops the thumbnail.
    c->SetOpened(true);
    dialog->FinishShow();
    EXPECT_TRUE(stored[QStringLiteral("SelectivePainter/Radar")]);
    EXPECT_TRUE(dialog->MainControls()->Radar()->pixmap().isNull());
    // A failed opening stores it too.
    c->SetOpened(false);
    // With an empty `post` the host reports no image, which makes Show fail. The false set just
    // before must still reach the store on that path.
    host.post.clear();
    EXPECT_FALSE(dialog->Show(63));
    EXPECT_FALSE(stored[QStringLiteral("SelectivePainter/Radar")]);
}

TEST_F(SPBlocks, DoubleClickZoomsByModeAndTheCloseButtonAccepts)
{
    Open();
    CSePa_Image *view = dialog->View();
    const QPoint at = At(480, 120);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_NEAR(view->GetZoom(), view->GetZoom1To1(), 1e-6) << "no mode: a left double click shows 1:1";
    // The same gesture toggles: at 1:1 it goes back to zoom 1.0, the fitted image.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    EXPECT_DOUBLE_EQ(view->GetZoom(), 1.0) << "and again fits the image";
    dialog->PaintControls()->ModeButton(0)->click();
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_DOUBLE_EQ(view->GetZoom(), 1.0) << "painting: the left button paints";
    // In a paint mode the right button takes over the zoom, because the left one is needed for
    // strokes.
    QTest::mouseDClick(view, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_NEAR(view->GetZoom(), view->GetZoom1To1(), 1e-6);
    dialog->PaintControls()->OnStopPainting();

    dialog->PageControls()->CloseButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
}

TEST_F(SPBlocks, PickAndFillSetTheirCursorsOverTheImageOnly)
{
    Open();
    CSePa_Image *view = dialog->View();
    dialog->PaintControls()->ModeButton(5)->click(); // pick
    Mouse(view, QEvent::MouseMove, At(50, 50), Qt::NoButton, Qt::NoButton);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // Copies of a pixmap share their cache key, so equal keys mean the same cursor picture without
    // comparing pixels.
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().cacheKey(), g_CursorPipette.pixmap().cacheKey());
    dialog->PaintControls()->ModeButton(6)->click(); // fill
    // The cursor changes on the next move over the image. It has to replace the pipette, not be
    // stacked on it, or one Leave would uncover the pipette again.
    Mouse(view, QEvent::MouseMove, At(60, 50), Qt::NoButton, Qt::NoButton);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().cacheKey(), g_CursorFill.pixmap().cacheKey());
    // Sent by hand, as no real pointer leaves the widget during the test.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    dialog->PaintControls()->OnStopPainting();
    Mouse(view, QEvent::MouseMove, At(60, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SPBlocks, TheShortcutGroupSelectivePainter)
{
    QTemporaryDir folder(TestSupport::testHome() + QStringLiteral("/sc-XXXXXX"));
    const QString file = folder.filePath(QStringLiteral("shortcuts.ini"));
    {
        // The scope ends before the registry is created, because the QSettings destructor writes
        // the entries to the file that the registry then reads.
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("SelectivePainter/toggleMaskOpacity"), QStringLiteral("Qt::Key_Space"));
        s.setValue(QStringLiteral("SelectivePainter/zoomIn"), QStringLiteral("Qt::Key_Plus"));
        s.setValue(QStringLiteral("Other/zoomOut"), QStringLiteral("Qt::Key_Minus"));
        s.setValue(QStringLiteral("SelectivePainter/paintModeFill"), QStringLiteral("F"));
        s.setValue(QStringLiteral("SelectivePainter/brushOpacityPlus"), QStringLiteral("O"));
        s.setValue(QStringLiteral("SelectivePainter/undo"), QStringLiteral("Ctrl+Z"));
    }
    CShortcutRegistry registry(file);
    dialog->CreateShortcuts(nullptr); // nothing
    dialog->CreateShortcuts(&registry);
    const QList<QShortcut *> display = dialog->MaskDisplayControls()->findChildren<QShortcut *>();
    // One entry produces two shortcuts: the key itself hides the mask, and the same key with Shift
    // shows it at full opacity.
    ASSERT_EQ(display.size(), 2);
    EXPECT_EQ(display[0]->key(), QKeySequence(Qt::Key_Space));
    EXPECT_EQ(display[1]->key(), QKeySequence(Qt::SHIFT | Qt::Key_Space));
    const QList<QShortcut *> view = dialog->View()->findChildren<QShortcut *>();
    ASSERT_EQ(view.size(), 1) << "zoomOut lives in another group";
    Open();
    // The signal is emitted directly. Real key presses would need an active window with the focus,
    // which a test run cannot rely on.
    emit display[0]->activated();
    EXPECT_FLOAT_EQ(dialog->MaskDisplayControls()->GetDisplayOpacity(), 0.0f);
    emit display[0]->activated();
    EXPECT_FLOAT_EQ(dialog->MaskDisplayControls()->GetDisplayOpacity(), 0.5f) << "twice restores the slider's";
    emit view[0]->activated();
    // One step of zooming in takes the fitted image from 1.0 to 1.1.
    EXPECT_NEAR(dialog->View()->GetZoom(), 1.1, 1e-6);
    // Paint controls and the operations bar.
    const QList<QShortcut *> paint = dialog->PaintControls()->findChildren<QShortcut *>();
    QShortcut *fill = nullptr, *opacity = nullptr;
    // The shortcuts are found by their keys, so the check does not depend on the order in which
    // the paint controls create them.
    for (QShortcut *s : paint) {
        if (s->key() == QKeySequence(QStringLiteral("F")))
            fill = s;
        if (s->key() == QKeySequence(QStringLiteral("O")))
            opacity = s;
    }
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(opacity, nullptr);
    emit fill->activated();
    EXPECT_EQ(model->Painter().GetMode(), 8);
    QSlider *o = dialog->PaintControls()->Slider(CSePa_PaintControls::eOpacity);
    o->setValue(50);
    const int before = o->value();
    emit opacity->activated();
    // The step is taken from the slider itself, and the start at 50 keeps the result away from the
    // ends, where it would be clipped.
    EXPECT_EQ(o->value(), before + o->singleStep());
    EXPECT_EQ(dialog->MaskControls()->findChildren<QShortcut *>().size(), 1);
}

// ---- layer and removal slots, sub-type order and names ------------------------------------

class SPSlots : public SPBlocks
{
protected:
    void SetUp() override
    {
        SPBlocks::SetUp();
        host.SetImage(160, 120);
        // The base class built model and dialog for the larger image. The dialog has to go before
        // the model is replaced, because assigning the new model destroys the one it points to.
        dialog.reset();
        model = std::make_unique<CSelectivePainterModel>(&host);
        dialog = std::make_unique<CSelectivePainter>(model.get());
        // Answers questions without showing them. For a message box the clicked button alone tells
        // yes from no, as the runner returns Accepted either way. For a text query a null `answer`
        // means cancel, while an empty but non-null one is accepted as empty text.
        GUI::SetModalRunner([this](QDialog &d) {
            ++queries;
            if (auto *box = qobject_cast<HDRMessageBox *>(&d))
                (yes ? box->yesButton() : box->noButton())->click();
            if (auto *input = qobject_cast<QInputDialog *>(&d)) {
                preset = input->textValue();
                if (answer.isNull())
                    return int(QDialog::Rejected);
                input->setTextValue(answer);
            }
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // The menu runner is static and would outlive the test, so it is cleared along with the
        // modal runner that the base class removes.
        CSePa_SubTypeMenu::SetMenuRunner({});
        SPBlocks::TearDown();
    }
    CSePa_LayerSlots *layer() const { return dialog->MaskControls()->LayerSlots(); }
    void SelectType(int type) { dialog->MaskControls()->OnTypeSelected(type, true); }
    // Looks the buffer up on each call, so it follows the selection. A reference kept from an
    // earlier call stays with the mask selected then.
    TSePa_MaskBuffer &Selected() { return model->Masks().GetBuffer(model->Masks().GetSelectedMask()); }
    void Activate()
    {
        QPushButton *a = dialog->MaskControls()->ActivateButton();
        // A click toggles the button, so clicking one that is already on would switch the mask
        // off.
        if (!a->isChecked())
            a->click();
    }
    // Chooses menu action `action` on `row` of the shown selector.
    void Menu(int row, int action)
    {
        // An index past the last action makes value() return null, which is what a menu closed
        // without a choice gives.
        CSePa_SubTypeMenu::SetMenuRunner([action](QMenu &m, const QPoint &) -> QAction * {
            return m.actions().value(action);
        });
        dialog->MaskControls()->OnSubTypeContextMenu(row, QPoint(100, 100));
    }
    QStringList Rows() const
    {
        QStringList out;
        QComboBox *l = dialog->MaskControls()->SubTypeSelector();
        for (int r = 0; r < l->count(); ++r)
            out << l->itemText(r);
        return out;
    }
    bool yes = true;
    int queries = 0;
    QString answer, preset;
};

TEST_F(SPSlots, IntensityAndLayerFXWriteTheSelectedMaskAndRecompute)
{
    Open();
    // The brightening mask, painted everywhere.
    QComboBox *list = dialog->MaskControls()->SubTypeSelector();
    // Rows are not slots, so the row is found by its item data, which holds the slot index.
    for (int r = 0; r < list->count(); ++r)
        if (list->itemData(r).toInt() == 2)
            dialog->MaskControls()->SelectRow(r);
    // Inactive: the layer controls are off, the mark says so.
    EXPECT_FALSE(layer()->RemoveButton()->isEnabled());
    EXPECT_FALSE(layer()->IntensitySlider()->IsControlsEnabled());
    EXPECT_FALSE(dialog->MaskControls()->ActivateButton()->isChecked());
    // Fills the buffer behind the painter's back. The working image changes with the activation
    // that follows, which recomputes the layers.
    std::fill_n(Selected().Data(), Selected().ValueCount(), std::uint16_t(65535));
    Activate();
    EXPECT_TRUE(dialog->MaskControls()->ActivateButton()->isChecked());
    EXPECT_TRUE(layer()->RemoveButton()->isEnabled());
    EXPECT_TRUE(layer()->IntensitySlider()->IsControlsEnabled());
    EXPECT_FALSE(layer()->LayerFXSelector()->isVisibleTo(dialog.get())) << "standard masks have no layer FX";
    auto &work = model->Painter().GetWorkingImage();
    // The middle pixel (80, 60), green channel. Its plain value is 8000 + 50 * 80 = 12000, and the
    // brightening layer must raise it.
    const std::uint16_t painted = work.HandleClearPolicy()[(60 * 160 + 80) * 3 + 1];
    EXPECT_GT(painted, host.post[(60 * 160 + 80) * 3 + 1]);
    layer()->IntensitySlider()->SetValueRel(0.0f);
    EXPECT_EQ(Selected().GetParam()->fIntensityRel, 0.0f);
    EXPECT_EQ(work.HandleClearPolicy()[(60 * 160 + 80) * 3 + 1], host.post[(60 * 160 + 80) * 3 + 1])
        << "intensity 0 recomputes to the plain image";
    layer()->IntensitySlider()->SetValueRel(1.0f);
    // Full intensity gives exactly the first value again, so each recompute starts from the plain
    // image and nothing adds up.
    EXPECT_EQ(work.HandleClearPolicy()[(60 * 160 + 80) * 3 + 1], painted);

    // A composite mask has a layer FX selector; the refresh sets it silently.
    SelectType(eMT_COMPOSITE);
    Activate();
    QComboBox *fx = layer()->LayerFXSelector();
    EXPECT_TRUE(fx->isVisibleTo(dialog.get()));
    const int darken = fx->findData(2);
    ASSERT_GE(darken, 0);
    fx->setCurrentIndex(darken);
    EXPECT_EQ(Selected().GetParam()->iLayerFX, 2);
    // Written directly into the parameter, so the selector knows nothing of it until the refresh
    // looks for a matching row.
    Selected().GetParam()->iLayerFX = 99999; // no row carries it
    dialog->OnUpdate(0);
    EXPECT_EQ(fx->currentIndex(), darken) << "an unknown value leaves the row";
    EXPECT_EQ(Selected().GetParam()->iLayerFX, 99999) << "and the refresh writes nothing back";
}

TEST_F(SPSlots, SmartModeAndDefaultsOfTheStandardPage)
{
    Open();
    dialog->MaskControls()->SelectRow(0); // slot 0: no smart mode
    Activate();
    EXPECT_FALSE(layer()->SmartModeArea()->isVisibleTo(dialog.get()));
    for (int r = 0; r < dialog->MaskControls()->SubTypeSelector()->count(); ++r)
        if (dialog->MaskControls()->SubTypeSelector()->itemData(r).toInt() == 1)
            dialog->MaskControls()->SelectRow(r);
    Activate();
    ASSERT_TRUE(layer()->SmartModeArea()->isVisibleTo(dialog.get()));
    // The stack has one page in front of those for the mask types, hence the added 1.
    EXPECT_TRUE(dialog->TypeControls()->widget(1 + eMT_STANDARD)->isAncestorOf(layer()->SmartModeArea()))
        << "the smart-mode area lies on the standard page";
    EXPECT_EQ(dialog->TypeControls()->currentIndex(), 1 + eMT_STANDARD);
    EXPECT_FALSE(layer()->DefaultsButton()->isEnabled()) << "the values are the defaults";
    layer()->SmartModeCheckBox()->click();
    // A reference to the live parameters, so the checks below see what the buttons write without
    // fetching it again.
    const SSePa_MaskParam &p = model->Masks().GetParam(model->Masks().GetSelectedMask());
    EXPECT_FALSE(p.bSTD_SmartMode);
    EXPECT_TRUE(layer()->DefaultsButton()->isEnabled());
    yes = false;
    layer()->DefaultsButton()->click();
    EXPECT_FALSE(p.bSTD_SmartMode) << "no keeps the values";
    yes = true;
    layer()->DefaultsButton()->click();
    EXPECT_TRUE(p.bSTD_SmartMode);
    EXPECT_TRUE(layer()->SmartModeCheckBox()->isChecked());
    // One question for each click on the defaults button, and none for the check box.
    EXPECT_EQ(queries, 2);
}

TEST_F(SPSlots, RemovingACompositeMaskPutsBackTheCheckerboardAndKeepsTheRow)
{
    Open();
    SelectType(eMT_COMPOSITE);
    dialog->MaskControls()->SelectRow(2);
    const CSePa_MaskDescription d = model->Masks().GetSelectedMask();
    const int slot = CSePa_MaskDescription::sGetIndex(d.m_iType, d.m_iSubType);
    Activate();
    TSePa_MaskBuffer &m = Selected();
    // Everything that removal should reset is first given a value other than its default, as an
    // untouched field would prove nothing.
    std::fill_n(m.Data(), m.ValueCount(), std::uint16_t(30000));
    m.GetParam()->fIntensityRel = 0.4f;
    m.GetParam()->iLayerFX = 2;
    SSePa_MaskParam &p = model->Masks().GetParam(d);
    p.strCOM_ImagePath = QStringLiteral("picture.png");
    p.iCOM_OriginalWidth = 4000;
    p.fCOM_ZoomRel = 0.9f;
    model->Images().GetImage(slot).GetParam()->bOccupied = true;
    dialog->MaskControls()->Button("SP_MaskInvert")->click(); // leaves an undo step
    ASSERT_TRUE(model->Masks().IsUndoRedoAvailable(0));
    // Copied after the inversion, so it is the state that answering no has to leave alone.
    const std::vector<std::uint16_t> before(m.Data(), m.Data() + m.ValueCount());

    yes = false;
    layer()->RemoveButton()->click();
    EXPECT_EQ(std::vector<std::uint16_t>(m.Data(), m.Data() + m.ValueCount()), before) << "no changes nothing";
    EXPECT_TRUE(m.GetParam()->bActive);

    yes = true;
    layer()->RemoveButton()->click();
    EXPECT_FALSE(model->Images().GetImage(slot).GetParam()->bOccupied) << "the checkerboard again";
    EXPECT_EQ(*std::max_element(m.Data(), m.Data() + m.ValueCount()), 0);
    EXPECT_FALSE(m.GetParam()->bActive);
    EXPECT_FALSE(m.GetParam()->bOccupied);
    EXPECT_FLOAT_EQ(m.GetParam()->fIntensityRel, 1.0f);
    EXPECT_EQ(m.GetParam()->iLayerFX, 0);
    EXPECT_TRUE(p.strCOM_ImagePath.isEmpty());
    EXPECT_EQ(p.iCOM_OriginalWidth, 0);
    // The undo steps belong to the removed content, so they have to go with it.
    EXPECT_FALSE(model->Masks().IsUndoRedoAvailable(0));
    EXPECT_EQ(model->Masks().GetSelectedMask(), d) << "the row stays selected";
    EXPECT_EQ(dialog->MaskControls()->SubTypeSelector()->currentIndex(), 2);
    EXPECT_FALSE(layer()->RemoveButton()->isEnabled());
}

TEST_F(SPSlots, TheRowMenuMovesAndRenamesCompositeRows)
{
    Open();
    SelectType(eMT_COMPOSITE);
    CSePa_SubTypeMenu *menu = dialog->MaskControls()->SubTypeMenu();
    // Enabled actions by row; no menu for the standard type.
    auto enabled = [&](int row, int count) {
        // The caller owns the menu that BuildMenu returns. The actions are, in order, to the
        // start, up, down, to the end and rename: the first two are off in row 0 and the next two
        // in the last row, while renaming is possible in any row.
        std::unique_ptr<QMenu> m(menu->BuildMenu(eMT_COMPOSITE, row, count));
        QVector<bool> on;
        for (QAction *a : m->actions())
            on << a->isEnabled();
        return on;
    };
    EXPECT_EQ(enabled(0, 8), (QVector<bool>{false, false, true, true, true}));
    EXPECT_EQ(enabled(7, 8), (QVector<bool>{true, true, false, false, true}));
    EXPECT_EQ(enabled(0, 1), (QVector<bool>{false, false, false, false, true}));
    EXPECT_EQ(std::unique_ptr<QMenu>(menu->BuildMenu(eMT_STANDARD, 0, 12)), nullptr);
    EXPECT_EQ(std::unique_ptr<QMenu>(menu->BuildMenu(eMT_COMPOSITE, 8, 8)), nullptr);

    // The numbers are slots in row order. Row 3 moves up one place, then slot 5 goes from row 5 to
    // the front, then row 1, which by now holds slot 0, goes to the end.
    Menu(3, 1); // "Position Hoch"
    EXPECT_EQ(model->GetOrder(eMT_COMPOSITE), (QVector<unsigned int>{0, 1, 3, 2, 4, 5, 6, 7}));
    Menu(5, 0); // "Position Anfang"
    EXPECT_EQ(model->GetOrder(eMT_COMPOSITE), (QVector<unsigned int>{5, 0, 1, 3, 2, 4, 6, 7}));
    Menu(1, 3); // "Position Ende"
    EXPECT_EQ(model->GetOrder(eMT_COMPOSITE), (QVector<unsigned int>{5, 1, 3, 2, 4, 6, 7, 0}));
    EXPECT_EQ(dialog->MaskControls()->SubTypeSelector()->currentIndex(), 0) << "row 0 after every action";
    // Row 0 now holds slot 5, so the selection has to follow the new order and not stay with slot
    // 0.
    EXPECT_EQ(model->Masks().GetSelectedMask().m_iSubType, CSePa_MaskDescription::sGetSubType(eMT_COMPOSITE, 5));
    // The painter collects the layers in row order.
    EXPECT_EQ(model->MapToSubTypeIdx(eMT_COMPOSITE, 7), 0);

    // Rename: the current name is offered; empty or cancelled keeps it.
    const QStringList rows = Rows();
    answer = QStringLiteral("Himmel");
    Menu(1, 4);
    EXPECT_EQ(preset, rows[1]);
    EXPECT_EQ(Rows()[1], QStringLiteral("Himmel"));
    // A null string makes the runner reject the query, and the empty one below accepts it with no
    // text. Both have to leave the name as it is.
    answer = QString();
    Menu(1, 4);
    answer = QStringLiteral("");
    Menu(1, 4);
    EXPECT_EQ(Rows()[1], QStringLiteral("Himmel"));
    answer = QStringLiteral("Himmel");
    Menu(2, 4);
    EXPECT_EQ(Rows()[2], QStringLiteral("Himmel")) << "names may repeat";

    // Out-of-range requests change nothing.
    const QVector<unsigned int> order = model->GetOrder(eMT_COMPOSITE);
    EXPECT_FALSE(model->ShiftSubTypeItem(eMT_COMPOSITE, 8, -1));
    EXPECT_FALSE(model->ShiftSubTypeItem(eMT_COMPOSITE, 0, -1));
    EXPECT_FALSE(model->ShiftSubTypeItem(eMT_STANDARD, 2, 1));
    EXPECT_FALSE(model->SetSubTypeItemPos(eMT_COMPOSITE, -1, 0));
    // Moving a row to its own position also reports false, since the order does not change.
    EXPECT_FALSE(model->SetSubTypeItemPos(eMT_COMPOSITE, 3, 3));
    EXPECT_FALSE(model->SetSubTypeName(eMT_COMPOSITE, 8, QStringLiteral("x")));
    EXPECT_EQ(model->GetOrder(eMT_COMPOSITE), order);

    // The dialog's Clear brings back the order and the names.
    dialog->Clear();
    EXPECT_EQ(model->GetOrder(eMT_COMPOSITE), (QVector<unsigned int>{0, 1, 2, 3, 4, 5, 6, 7}));
    Open();
    SelectType(eMT_COMPOSITE);
    EXPECT_EQ(Rows()[1], CSePa_MaskControls::DefaultSubTypeName(eMT_COMPOSITE, 1));
}

TEST_F(SPSlots, RowsMapToSlotsByTheOrderListsOfTheMaskControls)
{
    constexpr unsigned int none = CSePa_MaskControls::kNoSubType;
    // Most types are checked at their last row and at the one after it, where the list ends. Row 1
    // of the standard type gives slot 12, which shows that rows and slots differ there.
    const struct {
        int type, row;
        unsigned int slot;
    } cases[] = {
        {eMT_STANDARD, 0, 0},     {eMT_STANDARD, 1, 12},    {eMT_STANDARD, 3, 1},      {eMT_STANDARD, 11, 6},
        {eMT_STANDARD, 12, none}, {eMT_STANDARD, -1, none}, {eMT_COMPOSITE, 7, 7},     {eMT_COMPOSITE, 8, none},
        {eMT_TEXTURE, 15, 15},    {eMT_TEXTURE, 16, none},  {eMT_3D, 0, 0},            {eMT_3D, 1, none},
        {eMT_COLORFILTER, 7, 7},  {eMT_COLORFILTER, 8, none}, {eMT_COLORIZE, 7, 7},    {eMT_COLORIZE, 8, none},
        {6, 0, none},             {-1, 0, none},
    };
    CSePa_MaskControls *controls = dialog->MaskControls();
    for (const auto &c : cases) {
        EXPECT_EQ(controls->MapToSubTypeIdx(c.type, c.row), c.slot) << c.type << " / " << c.row;
        // The mask controls return an unsigned value and the model an int, so kNoSubType arrives
        // as -1 after the cast.
        EXPECT_EQ(model->MapToSubTypeIdx(c.type, c.row), int(c.slot)) << "the model asks the mask controls";
    }
    // The printed text is compared in full, so a change of wording or spacing in that message
    // breaks this test. The calls between the two capture functions must be the only ones
    // printing.
    testing::internal::CaptureStdout();
    controls->MapToSubTypeIdx(eMT_STANDARD, 1);
    controls->MapToSubTypeIdx(eMT_STANDARD, 12);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CSePa_MaskControls::MapToSubTypeIdx() - Type: 0  Size: 12  Idx: 1 --> 12\n"
              "CSePa_MaskControls::MapToSubTypeIdx() - Type: 0  Size: 12  Idx: 12 --> -1\n");

    // The user's composite order is the model's; the painter collects the
    // layers through it. Without mask controls no row has a slot.
    ASSERT_TRUE(model->SetSubTypeItemPos(eMT_COMPOSITE, 6, 0));
    EXPECT_EQ(controls->MapToSubTypeIdx(eMT_COMPOSITE, 0), 6u);
    // The model outlives the dialog here and may no longer call the destroyed mask controls. It
    // answers -1 for rows that were valid a moment ago.
    dialog.reset();
    EXPECT_EQ(model->MapToSubTypeIdx(eMT_COMPOSITE, 0), -1);
}

// ---- the mask controls' interface, types and sub-types ---------------------------------------

TEST(SPMaskControlsInterface, MetaObjectGivesTheBaseChainSignalsAndSlotsInOrder)
{
    // The template base has no meta-object of its own and so is missing from the chain below. The
    // inheritance through it can be checked just at compile time.
    static_assert(std::is_base_of_v<CSePa_ControlBase<CSePa_ScrollArea>, CSePa_MaskControls>);
    QStringList chain;
    for (const QMetaObject *m = &CSePa_MaskControls::staticMetaObject; m; m = m->superClass()) {
        chain << QString::fromLatin1(m->className());
        if (chain.last() == QLatin1String("QScrollArea"))
            break;
    }
    EXPECT_EQ(chain, (QStringList{"CSePa_MaskControls", "CSePa_ScrollArea", "GUI::CScrollArea", "QScrollArea"}));

    const QMetaObject &mo = CSePa_MaskControls::staticMetaObject;
    QStringList signalList, slotList;
    // Starting at methodOffset leaves out the inherited methods. Indices follow the order of
    // declaration, so reordering signals or slots in the class also fails this test.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() == QMetaMethod::Signal)
            signalList << QString::fromLatin1(m.methodSignature());
        else if (m.methodType() == QMetaMethod::Slot)
            slotList << QString::fromLatin1(m.methodSignature());
    }
    // The meta-object stores normalised signatures, which is why an unsigned int parameter reads
    // uint.
    EXPECT_EQ(signalList, (QStringList{"SigSelected(CSePa_MaskDescription)", "SigSelectTexture(int)",
                                       "SigOpenColorWheel(int,QColor)", "SigStopPainting()", "SigUpdate(uint)"}));
    EXPECT_EQ(slotList,
              (QStringList{"OnTypeSelected(int,bool)", "OnTypeSelected(int)", "OnSubTypeSelected(int)",
                           "OnSubTypeContextMenu(int,QPoint)", "OnImageEntered()", "OnLayerFXSelected(int)",
                           "OnActivate()", "OnIntensity()", "OnRemove()", "OnUndo()", "OnRedo()", "OnOperation(int)",
                           "OnInvert()", "OnClear()", "OnCopy()", "OnPaste(int)", "OnSave()", "OnLoad()",
                           "STD_OnSmartMode()", "COM_OnImageClicked()", "COM_OnZoom()", "COM_OnScrollH()",
                           "COM_OnScrollV()", "COM_OnLuminance()", "COM_OnContrast()", "COM_OnSaturation()",
                           "COM_OnAspect()", "COM_OnTiling()", "COM_OnAutoAspect()", "COM_OnImageFlipX()",
                           "COM_OnImageFlipY()", "TXT_OnTextureClicked()", "TXT_OnSelect(int)", "TXT_OnScale()",
                           "TXT_OnScaleH()", "TXT_OnScaleV()", "TXT_OnOffsetH()", "TXT_OnOffsetV()",
                           "TXT_OnSpecularity()", "TXT_OnLuminance()", "TXT_OnContrast()", "TXT_OnGammaR()",
                           "TXT_OnGammaG()", "TXT_OnGammaB()", "TXT_OnImageStructure()", "TXT_OnDistortH()",
                           "TXT_OnDistortV()", "TXT_OnColorSource()", "Common_OnDefaults()"}));
    // The pages and the stack hold controls only: their slots are the block's.
    for (const QMetaObject *page : {&CSePa_TypeControlStack::staticMetaObject, &CSePa_TexturePage::staticMetaObject,
                                    &CSePa_CompositePage::staticMetaObject, &CSePa_LayerSlots::staticMetaObject})
        for (int i = page->methodOffset(); i < page->methodCount(); ++i)
            ADD_FAILURE() << page->className() << " still has " << page->method(i).methodSignature().constData();
}

TEST_F(SPBlocks, TypeButtonsShowTheEnabledTypesAndSelectTheirFirstMask)
{
    Open();
    CSePa_MaskControls *mc = dialog->MaskControls();
    QSignalSpy wheel(mc, &CSePa_MaskControls::SigOpenColorWheel);
    // Standard, colour filter and composite have masks in this edition: their
    // buttons show in this order, the others stay hidden.
    std::vector<int> shown;
    for (QAbstractButton *b : mc->TypeButtons()->buttons())
        if (b->isVisibleTo(dialog.get()))
            shown.push_back(mc->TypeButtons()->id(b));
    // The button group does not promise the order on screen, so the buttons are sorted by their x
    // position. This needs the layout that Open() has run.
    std::sort(shown.begin(), shown.end(), [mc](int a, int b) { return mc->TypeButton(a)->x() < mc->TypeButton(b)->x(); });
    EXPECT_EQ(shown, (std::vector<int>{eMT_STANDARD, eMT_COLORFILTER, eMT_COMPOSITE}));
    EXPECT_TRUE(mc->TypeButton(eMT_STANDARD)->isChecked());
    EXPECT_EQ(mc->EnabledTypeCount(), 3u);
    EXPECT_EQ(mc->FirstEnabledTypeIndex(), int(eMT_STANDARD));

    // The standard selector: twelve rows in the order of use, the item data
    // the slot index.
    QComboBox *rows = mc->SubTypeSelector();
    EXPECT_NE(qobject_cast<GUI::CComboBox *>(rows), nullptr);
    // The slots 5 and 7 have no row in this list, and 12 and 13 come early in it.
    const std::vector<unsigned int> slotOrder{0, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11, 6};
    ASSERT_EQ(rows->count(), int(slotOrder.size()));
    for (int r = 0; r < rows->count(); ++r) {
        EXPECT_EQ(rows->itemData(r).toUInt(), slotOrder[size_t(r)]) << "row " << r;
        EXPECT_EQ(rows->itemText(r), CSePa_MaskControls::DefaultSubTypeName(eMT_STANDARD, int(slotOrder[size_t(r)])));
    }

    // Pressing a type's button selects the type and its first mask.
    QSignalSpy selected(mc, &CSePa_MaskControls::SigSelected);
    QTest::mouseClick(mc->TypeButton(eMT_COLORFILTER), Qt::LeftButton);
    EXPECT_EQ(mc->CurrentType(), int(eMT_COLORFILTER));
    EXPECT_TRUE(mc->TypeButton(eMT_COLORFILTER)->isChecked());
    EXPECT_FALSE(mc->TypeButton(eMT_STANDARD)->isChecked());
    EXPECT_EQ(rows->count(), 8);
    // The sub-type in a mask description is not the row number: the first colour filter has 400.
    EXPECT_EQ(model->Masks().GetSelectedMask(), CSePa_MaskDescription(eMT_COLORFILTER, 400));
    ASSERT_EQ(selected.count(), 1);
    // Again: the current type is not selected twice.
    rows->setCurrentIndex(3);
    selected.clear();
    QTest::mouseClick(mc->TypeButton(eMT_COLORFILTER), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(rows->currentIndex(), 3);
    // Showing the block selects the first enabled type again, with row 0.
    mc->InitTypeSelector();
    EXPECT_EQ(mc->CurrentType(), int(eMT_STANDARD));
    EXPECT_TRUE(mc->TypeButton(eMT_STANDARD)->isChecked());
    EXPECT_EQ(model->Masks().GetSelectedMask(), CSePa_MaskDescription(eMT_STANDARD, 0));
    EXPECT_EQ(wheel.count(), 0) << "no control of the block opens the colour wheel";
}

TEST_F(SPBlocks, ARowIsSentToTheMaskContainerAndStopsPainting)
{
    Open();
    CSePa_MaskControls *mc = dialog->MaskControls();
    dialog->PaintControls()->ModeButton(0)->click();
    ASSERT_EQ(model->Painter().GetMode(), 1);
    std::vector<std::string> order;
    // Both signals write into one list, because two separate spies would not show which came
    // first.
    QObject::connect(mc, &CSePa_MaskControls::SigSelected, mc, [&](CSePa_MaskDescription d) {
        order.push_back("selected " + std::to_string(d.m_iType) + "/" + std::to_string(d.m_iSubType));
    });
    QObject::connect(mc, &CSePa_MaskControls::SigStopPainting, mc, [&] { order.push_back("stop"); });
    mc->SubTypeSelector()->setCurrentIndex(1); // slot 12
    // The new mask is announced before painting is stopped, so receivers of the stop already find
    // the new selection.
    EXPECT_EQ(order, (std::vector<std::string>{"selected 0/12", "stop"}));
    EXPECT_EQ(model->Masks().GetSelectedMask(), CSePa_MaskDescription(eMT_STANDARD, 12));
    EXPECT_EQ(model->Painter().GetMode(), 0) << "a new mask ends painting";
    // Rows and types outside the lists do nothing.
    order.clear();
    // The standard list has 12 rows, so 12 is the first index past its end. -1 is what a combo box
    // reports when it has no current row.
    mc->OnSubTypeSelected(12);
    mc->OnSubTypeSelected(-1);
    mc->OnTypeSelected(6);
    mc->OnTypeSelected(-1, true);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(mc->CurrentType(), int(eMT_STANDARD));
}

TEST_F(SPBlocks, TheBlockAsksTheCentralControlsForTheTextureSelectorAndTheColourWheel)
{
    Open();
    CSePa_MaskControls *mc = dialog->MaskControls();
    // The slot is written straight into the mask's parameters. The request has to carry this
    // stored number, and the selector has to open with it marked.
    model->Masks().GetParam(model->Masks().GetSelectedMask()).iTXT_TextureIdx = 803;
    QSignalSpy asked(mc, &CSePa_MaskControls::SigSelectTexture);
    // The texture page's thumbnail goes to the block, which asks for the selector.
    dialog->TypeControls()->TexturePage()->Thumbnail()->click();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toInt(), 803);
    EXPECT_EQ(dialog->CentralControls()->CurrentPage(), CSePa_CentralControls::eSelector);
    EXPECT_EQ(dialog->CentralControls()->Selector()->SelectedSlot(), 803);
    dialog->CentralControls()->OnCloseCentralControls();
    ASSERT_EQ(dialog->CentralControls()->CurrentPage(), CSePa_CentralControls::ePaintingView);
    // The colour wheel request is wired to the central controls.
    emit mc->SigOpenColorWheel(1, QColor(10, 20, 30));
    EXPECT_EQ(dialog->CentralControls()->CurrentPage(), CSePa_CentralControls::eColorWheel);
}

TEST_F(SPBlocks, TypeAndSubTypeNamesOfTheProjectKeys)
{
    // The position in this list is the type number, so the words must stay in the order of the
    // mask types.
    const char *const words[] = {"Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize"};
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        EXPECT_EQ(CSePa_MaskControls::GetTypeName(t), QLatin1String(words[t]));
    for (int t : {-1, 6})
        EXPECT_EQ(CSePa_MaskControls::GetTypeName(t), QStringLiteral("___UNKNOWN___"));
    CSePa_MaskControls *mc = dialog->MaskControls();
    EXPECT_EQ(mc->GetSubTypeName(6, 0), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(mc->GetSubTypeName(eMT_COLORFILTER, 2), CSePa_MaskControls::DefaultSubTypeName(eMT_COLORFILTER, 2));
    // The name is set on the model and read through the mask controls, which ask the model first
    // and fall back to the default, as the colour filter above shows.
    ASSERT_TRUE(model->SetSubTypeName(eMT_COMPOSITE, 2, QStringLiteral("Himmel")));
    EXPECT_EQ(mc->GetSubTypeName(eMT_COMPOSITE, 2), QStringLiteral("Himmel")) << "the user's name wins";
}

} // namespace sp_blocks_test
