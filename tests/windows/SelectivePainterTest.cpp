// The selective painter's dialog at widget level: opened on an image through
// its model, a mask chosen from the list, strokes, fills and picks driven by
// mouse events on the painting view, the paint records per mask, the enable
// rules of the operations bar, and bad input that must change nothing.
#include "tests/common/TestHome.h"

#include "gui/GUIHideCapsule.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "windows/painter/CSePa_Widgets.h"
#include "windows/painter/CSelectivePainter.h"
#include "model/painter/CSelectivePainterModel.h"
#include "model/painter/ISePa_Host.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace sp_dialog_test {

// Stands in for the application around the painter: images come from memory, file choices and load
// results are preset by the test, and nothing touches the disk. Both images are interleaved, three
// 16-bit values per pixel.
class Host : public ISePa_Host
{
public:
    // One size serves both images, so post and result must either hold w * h * 3 values or be
    // empty.
    int w = 0, h = 0;
    // The getters hand out pointers into these vectors. Assigning a larger image can move the
    // storage and leave earlier pointers dangling.
    std::vector<std::uint16_t> post, result;
    QString selected;
    // 0 makes LoadImageAsMask fill the mask and report success; any other value is returned with
    // the mask left as it was.
    int loadResult = 0;
    void SetImage(int width, int height)
    {
        w = width;
        h = height;
        // The cast widens before multiplying, so the whole product is computed in size_t. For 160
        // by 120 this gives 57600 values.
        post.assign(std::size_t(w) * h * 3, 0);
        // The fixed seed gives the same image in each run. Values lie in 16000 to 17999, well
        // below 65535, so brightening has room to show.
        std::mt19937 rng(5);
        for (std::size_t i = 0; i < post.size(); ++i)
            post[i] = std::uint16_t(16000 + (rng() % 2000));
        result = post;
    }
    std::uint16_t *GetPostProcessedImage(int *width, int *height) override
    {
        *width = post.empty() ? 0 : w;
        *height = post.empty() ? 0 : h;
        // An emptied vector yields null with a 0 by 0 size. BadInputChangesNothing uses this to
        // make Init fail.
        return post.empty() ? nullptr : post.data();
    }
    std::uint16_t *GetResultImage(int *width, int *height) override
    {
        *width = result.empty() ? 0 : w;
        *height = result.empty() ? 0 : h;
        return result.empty() ? nullptr : result.data();
    }
    // An empty name stands for a cancelled file dialog.
    QString SelectImageFile() override { return selected; }
    int LoadImageAsMask(const QString &, int width, int height, std::uint16_t *mask) override
    {
        // A mask has one value per pixel, not three, hence width * height without the factor used
        // for images.
        if (loadResult == 0)
            std::fill_n(mask, std::size_t(width) * height, std::uint16_t(30000));
        return loadResult;
    }
    void SaveMaskImage(int, int, const std::uint16_t *) override {}
};

// Owns the chain of host, model and dialog, where each later object gets a raw pointer to the one
// before. GoogleTest builds a new fixture for each test, so no mask, record or counter carries
// over.
class SPDialog : public ::testing::Test
{
protected:
    // Runs once for the whole suite; the settings are then put back before each test in SetUp.
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        // Error boxes are counted instead of run, since a real one would wait for a user. The
        // lambda captures this fixture, so TearDown must remove it before the fixture goes away.
        GUI::SetModalRunner([this](QDialog &) {
            ++errorBoxes;
            return 0;
        });
        host.SetImage(160, 120);
        model = std::make_unique<CSelectivePainterModel>(&host);
        dialog = std::make_unique<CSelectivePainter>(model.get());
    }
    void TearDown() override
    {
        // The dialog goes first because it holds a pointer to the model, which in turn points to
        // the host.
        dialog.reset();
        model.reset();
        GUI::SetModalRunner({});
    }
    // Opens the dialog without its modal loop and lays the view out.
    // Closes the dialog as a user would, once its modal loop runs.
    void CloseWhenShown()
    {
        // Must be called before Show, because Show does not return until the dialog closes. A zero
        // timer fires when the event loop next runs, and only once, so each Show that opens needs
        // its own call. With the dialog as context, destroying it cancels the timer.
        QTimer::singleShot(0, dialog.get(), [this] {
            if (dialog->isVisible()) {
                ++dialogsRun;
                dialog->reject();
            }
        });
    }
    void Open()
    {
        // 63 is 1 + 2 + 4 + 8 + 16 + 32, one bit for each mask type, so no type is ruled out by
        // the caller. The last test passes smaller sets.
        ASSERT_TRUE(dialog->Init(63));
        dialog->show();
        // Delivers the pending show and resize events. At() computes from DisplayRect, so
        // positions are meaningless until the layout is done.
        QApplication::processEvents();
        ASSERT_FALSE(dialog->View()->DisplayRect().isEmpty());
    }
    // "button" is the one that changed and "held" those down after the event: a press passes the
    // button in both, a move has no changed button, a release has none held.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *v = dialog->View();
        QMouseEvent e(type, QPointF(at), v->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack and its effects can be checked on the next line.
        QApplication::sendEvent(v, &e);
    }
    // The view position of an image pixel's centre.
    QPoint At(int x, int y) const
    {
        // Adding 0.5 aims at the middle of the pixel, so truncating to int does not slip to a
        // neighbour when the image is shown enlarged. With a rectangle 320 wide and an image of
        // 160, x = 80 gives 80.5 * 320 / 160 = 161 from the left edge.
        const QRect r = dialog->View()->DisplayRect();
        return QPoint(r.left() + int((x + 0.5) * r.width() / host.w), r.top() + int((y + 0.5) * r.height() / host.h));
    }
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, from, button, button);
        // Multiplying before dividing makes step 10 land exactly on "to". A drag from image x 40
        // to 120 advances about 8 image pixels per move.
        for (int i = 1; i <= 10; ++i)
            Mouse(QEvent::MouseMove, from + (to - from) * i / 10, Qt::NoButton, button);
        Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    // Row of a standard mask slot in the list.
    int RowOfSlot(int slot) const
    {
        // Looks the slot up through the item data because rows and slots are numbered differently:
        // slot 2 sits in row 4. Returns -1 when no row carries the slot, which SelectRow refuses.
        QComboBox *l = dialog->MaskControls()->SubTypeSelector();
        for (int r = 0; r < l->count(); ++r)
            if (l->itemData(r).toInt() == slot)
                return r;
        return -1;
    }
    std::vector<std::uint16_t> Working()
    {
        // Returns a copy, so snapshots taken before and after a stroke stay independent of later
        // painting. The working image is read at the length of the host's image, w * h * 3 values.
        auto &b = model->Painter().GetWorkingImage();
        return std::vector<std::uint16_t>(b.HandleClearPolicy(), b.HandleClearPolicy() + host.post.size());
    }
    std::uint16_t Px(const std::vector<std::uint16_t> &img, int x, int y) const
    {
        // Reads the second of the pixel's three values. For x = 80, y = 60 the index is (60 * 160
        // + 80) * 3 + 1 = 29041.
        return img[(std::size_t(y) * host.w + x) * 3 + 1];
    }
    void SmallBrush()
    {
        // The size slider near its low end: a brush of a few pixels.
        dialog->PaintControls()->Slider(CSePa_PaintControls::eSize)->setValue(8);
    }

    // Members are destroyed in reverse order, so this sequence also lets the dialog go before the
    // model and the model before the host.
    Host host;
    std::unique_ptr<CSelectivePainterModel> model;
    std::unique_ptr<CSelectivePainter> dialog;
    int errorBoxes = 0, dialogsRun = 0;
};

// A slot number, not a list row; pass it through RowOfSlot before selecting.
const int kBrightening = 2; // the renderer's brightening exposure slot

TEST_F(SPDialog, AStrokeOnTheBrighteningMaskChangesOnlyTheBrushAreaAndUndoRestores)
{
    Open();
    QComboBox *list = dialog->MaskControls()->SubTypeSelector();
    ASSERT_EQ(list->count(), 12);
    EXPECT_EQ(RowOfSlot(kBrightening), 4);
    // Goes through the combo box's own signal, as a user's choice would, where other tests call
    // SelectRow directly.
    list->setCurrentIndex(RowOfSlot(kBrightening));
    EXPECT_EQ(model->Masks().GetSelectedMask(), CSePa_MaskDescription(eMT_STANDARD, kBrightening));
    // Button index and painter mode are separate numberings: button 0 gives mode 1, button 5 mode
    // 6 and button 6 mode 8. Mode 0 means not painting.
    dialog->PaintControls()->ModeButton(0)->click(); // add
    EXPECT_EQ(model->Painter().GetMode(), 1);
    // Sliders write the record of the selected mask, so they are set only after the mask is
    // chosen.
    SmallBrush();
    // Full opacity and no edge detection, so the stroke leaves a mark.
    dialog->PaintControls()->Slider(CSePa_PaintControls::eOpacity)->setValue(100);
    dialog->PaintControls()->Slider(CSePa_PaintControls::eEdgeDetect)->setValue(0);
    const std::vector<std::uint16_t> before = Working();
    EXPECT_FALSE(dialog->MaskControls()->Button("SP_Undo")->isEnabled());

    // The stroke runs along row 60, so (80, 60) is its middle. The two control points lie 55 rows
    // away, far more than the small brush reaches.
    Drag(At(40, 60), At(120, 60));
    const std::vector<std::uint16_t> after = Working();
    EXPECT_GT(Px(after, 80, 60), Px(before, 80, 60)) << "brighter inside the stroke";
    EXPECT_EQ(Px(after, 80, 5), Px(before, 80, 5)) << "far outside unchanged";
    EXPECT_EQ(Px(after, 5, 115), Px(before, 5, 115));
    EXPECT_TRUE(model->Masks().IsSelectedMaskActive());
    // The display follows the painted result.
    const QImage &shown = dialog->View()->DisplayImage();
    EXPECT_EQ(shown.size(), QSize(host.w, host.h));

    QPushButton *undo = dialog->MaskControls()->Button("SP_Undo");
    ASSERT_TRUE(undo->isEnabled());
    undo->click();
    // Compares the whole image, so undo has to restore each value exactly and not just the
    // stroke's centre.
    EXPECT_EQ(Working(), before);
    EXPECT_TRUE(dialog->MaskControls()->Button("SP_Redo")->isEnabled());
    // Any operation after an undo drops the redo.
    model->Masks().GetBuffer(model->Masks().GetSelectedMask()).GetParam()->bActive = true;
    // Invert is enabled only for an active mask, and click() on a disabled button does nothing.
    // The flag is therefore set by hand above, and this update refreshes the buttons before the
    // click.
    dialog->OnUpdate(0);
    dialog->MaskControls()->Button("SP_MaskInvert")->click();
    EXPECT_FALSE(model->Masks().IsUndoRedoAvailable(1));
}

TEST_F(SPDialog, RightDragShowsTheImageWithoutEffectsUntilRelease)
{
    Open();
    dialog->MaskControls()->SelectRow(RowOfSlot(kBrightening));
    auto &b = model->Masks().GetBuffer(model->Masks().GetSelectedMask());
    // Writes a full-strength mask straight into the buffer, bypassing the painter. The flags, the
    // result and the view must then be brought up to date by hand, in that order, before the
    // display is read.
    std::fill_n(b.Data(), b.ValueCount(), std::uint16_t(65535));
    b.GetParam()->bOccupied = b.GetParam()->bActive = true;
    model->Painter().CalcResult(SSePa_BrushArea());
    dialog->OnUpdate(kSePa_UpdateImage);
    const QRgb painted = dialog->View()->DisplayImage().pixel(50, 50);
    Mouse(QEvent::MouseButtonPress, At(50, 50), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(dialog->View()->IsUnpaintedView());
    const QRgb plain = dialog->View()->DisplayImage().pixel(50, 50);
    EXPECT_NE(plain, painted);
    Mouse(QEvent::MouseButtonRelease, At(50, 50), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(dialog->View()->IsUnpaintedView());
    // The same pixel is read three times: painted, plain while the button is held, and painted
    // again after release.
    EXPECT_EQ(dialog->View()->DisplayImage().pixel(50, 50), painted);
}

TEST_F(SPDialog, ZoomSliderWheelAndPan)
{
    Open();
    CSePa_Image *v = dialog->View();
    EXPECT_DOUBLE_EQ(v->GetZoom(), 1.0);
    // An angle delta of -120 is one notch of an ordinary wheel, turned towards the user.
    QWheelEvent down(QPointF(v->DisplayRect().center()), v->mapToGlobal(QPointF(v->DisplayRect().center())),
                     QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &down);
    EXPECT_DOUBLE_EQ(v->GetZoom(), 1.0) << "a wheel step down at zoom 1 stays at 1";
    v->SetZoomFromSlider(0.5);
    // The slider is logarithmic: zoom is the maximum raised to the slider position. With a maximum
    // of 16, position 0.5 would give 4 and position 1 would give 16.
    EXPECT_NEAR(v->GetZoom(), std::sqrt(v->GetMaxZoom()), 1e-9);
    EXPECT_NEAR(v->GetZoomSliderPos(), 0.5, 1e-9);
    v->SetZoomFromSlider(1.0);
    EXPECT_NEAR(v->GetZoom(), v->GetMaxZoom(), 1e-9);
    // A right-button drag pans (and shows the image without effects).
    v->SetZoom(QPointF(0.5, 0.5), 4.0);
    // The centre is given in fractions of the image, 0.5 being the middle. The drag starts at zoom
    // 4, where there is image beyond the view to pan to.
    const QPointF c0 = v->GetCenter();
    const QPoint from = v->rect().center();
    Mouse(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(v->IsUnpaintedView());
    Mouse(QEvent::MouseMove, from + QPoint(20, 0), Qt::NoButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, from + QPoint(20, 0), Qt::RightButton, Qt::NoButton);
    // Dragging right pulls the image along, so the point at the view's centre moves left and x
    // falls. The drag is purely horizontal, so y must not change.
    EXPECT_LT(v->GetCenter().x(), c0.x());
    EXPECT_DOUBLE_EQ(v->GetCenter().y(), c0.y());
    EXPECT_FALSE(v->IsUnpaintedView());
    // Zoomed out again, no pan is possible: the centre goes back to the middle.
    v->SetZoom(QPointF(0.1, 0.9), 1.0);
    EXPECT_DOUBLE_EQ(v->GetCenter().x(), 0.5);
}

TEST_F(SPDialog, FillAtAPointAndPickAMaskByColour)
{
    // Left half red, right half blue.
    for (int y = 0; y < host.h; ++y)
        for (int x = 0; x < host.w; ++x)
            for (int c = 0; c < 3; ++c)
                host.post[(std::size_t(y) * host.w + x) * 3 + c] =
                    std::uint16_t((x < host.w / 2) == (c == 0) ? 40000 : 5000);
    // Left pixels now hold 40000, 5000, 5000 and right pixels 5000, 40000, 40000. All three
    // channels differ strongly across the middle, which the pick relies on. Both images are set
    // before Open so that Init sees them.
    host.result = host.post;
    Open();
    dialog->MaskControls()->SelectRow(RowOfSlot(kBrightening));
    // A reference to the live buffer, so the later reads see the fill, the clear and the pick
    // without fetching it again.
    auto &mask = model->Masks().GetBuffer(model->Masks().GetSelectedMask());
    dialog->PaintControls()->ModeButton(6)->click(); // fill
    EXPECT_EQ(model->Painter().GetMode(), 8);
    // Fill mode shows only the opacity slider.
    for (int i = 0; i < CSePa_PaintControls::eSliderCount; ++i)
        EXPECT_EQ(dialog->PaintControls()->SliderBox(i)->isVisibleTo(dialog.get()), i == CSePa_PaintControls::eOpacity)
            << i;
    Mouse(QEvent::MouseButtonPress, At(10, 10), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, At(10, 10), Qt::LeftButton, Qt::NoButton);
    // Masks are indexed without the factor 3: pixel (10, 10) is value 10 * 160 + 10 = 1610.
    EXPECT_GT(mask.Data()[10 * host.w + 10], 0) << "filled where pressed";
    EXPECT_TRUE(mask.GetParam()->bActive);

    dialog->MaskControls()->Button("SP_MaskClear")->click();
    // The pick has to start from an empty mask; otherwise values left by the fill could decide the
    // checks on either half.
    EXPECT_EQ(mask.Data()[10 * host.w + 10], 0);
    dialog->PaintControls()->ModeButton(5)->click(); // pick
    EXPECT_EQ(model->Painter().GetMode(), 6);
    for (int i = 0; i < CSePa_PaintControls::eSliderCount; ++i)
        EXPECT_EQ(dialog->PaintControls()->SliderBox(i)->isVisibleTo(dialog.get()),
                  i == CSePa_PaintControls::eTolerance)
            << i;
    Mouse(QEvent::MouseButtonPress, At(140, 60), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, At(140, 60), Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(mask.Data()[60 * host.w + 140], 0) << "the blue half picked";
    EXPECT_EQ(mask.Data()[60 * host.w + 10], 0) << "the red half not";
}

TEST_F(SPDialog, PaintRecordsFollowTheSelectedMask)
{
    Open();
    CSePa_PaintControls *pc = dialog->PaintControls();
    dialog->MaskControls()->SelectRow(0);
    pc->ModeButton(0)->click();
    pc->Slider(CSePa_PaintControls::eSoftness)->setValue(17);
    dialog->MaskControls()->SelectRow(3);
    // Row 3 has its own record, still at its starting softness, so the 17 set for row 0 must not
    // appear here.
    EXPECT_NE(pc->Slider(CSePa_PaintControls::eSoftness)->value(), 17);
    dialog->MaskControls()->SelectRow(0);
    EXPECT_EQ(pc->Slider(CSePa_PaintControls::eSoftness)->value(), 17);
    // Choosing a mask ends painting.
    EXPECT_FALSE(pc->ModeButton(0)->isChecked());
    EXPECT_EQ(model->Painter().GetMode(), 0);
    // Clicking the checked mode button unchecks it and stops painting.
    pc->ModeButton(0)->click();
    ASSERT_EQ(model->Painter().GetMode(), 1);
    pc->ModeButton(0)->click();
    EXPECT_FALSE(pc->ModeButton(0)->isChecked());
    EXPECT_EQ(model->Painter().GetMode(), 0);
    // Escape while painting stops painting and keeps the dialog open.
    pc->ModeButton(2)->click();
    // The first reject only leaves the paint mode; with painting already stopped, the second one
    // closes the dialog.
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(model->Painter().GetMode(), 0);
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
}

// The brush-mode and pick-mode buttons share two places: brush modes while
// a brush is active, pick modes while picking, nothing otherwise. Each
// writes the selected mask's own record.
TEST_F(SPDialog, BrushAndPickModeButtonsEditTheSelectedMasksRecord)
{
    Open();
    CSePa_PaintControls *pc = dialog->PaintControls();
    QSignalSpy updates(pc, &CSePa_PaintControls::SigUpdate);
    dialog->MaskControls()->SelectRow(0);
    // Looks the record up on each call, so it follows the selected mask. A pointer kept from the
    // start would go on showing mask 0.
    auto record = [&] { return model->GetPaintParam(model->Masks().GetSelectedMask()); };
    auto shown = [&](int capsule) { return pc->ModeCapsule(capsule)->currentWidget(); };

    struct SState {
        int button; // paint-mode button, -1 none
        bool brush, pick;
    };
    // Neighbouring rows name different buttons, since clicking the button already checked would
    // stop painting instead. The last row is fill, which has neither brush nor pick modes.
    const SState states[] = {{-1, false, false}, {0, true, false}, {4, true, false},
                             {5, false, true},   {6, false, false}};
    for (const SState &st : states) {
        if (st.button >= 0)
            pc->ModeButton(st.button)->click();
        else
            pc->OnStopPainting();
        for (int c = 0; c < 2; ++c) {
            // Null stands for a state without mode buttons, in which the capsule must show its
            // page 0.
            QWidget *expected = st.brush ? pc->BrushModeButton(c) : st.pick ? pc->PickModeButton(c) : nullptr;
            if (expected) {
                EXPECT_EQ(shown(c), expected) << st.button;
                EXPECT_TRUE(expected->isEnabled()) << st.button;
            } else {
                EXPECT_EQ(pc->ModeCapsule(c)->currentIndex(), 0) << "placeholder, mode button " << st.button;
            }
        }
    }

    pc->ModeButton(0)->click(); // add: brush state
    // Drops the signals caused by entering the paint mode, so the count below covers the two
    // brush-mode clicks only.
    updates.clear();
    pc->BrushModeButton(1)->click();
    // Button 1 turns ray casting on and yields shape 1; button 0 turns it off and yields shape 2.
    EXPECT_TRUE(record()->m_Values.m_bRayCastEnabled);
    EXPECT_EQ(record()->GetBrushSettings().iBrushShape, 1);
    pc->BrushModeButton(0)->click();
    EXPECT_FALSE(record()->m_Values.m_bRayCastEnabled);
    EXPECT_EQ(record()->GetBrushSettings().iBrushShape, 2);
    // Asserted rather than expected because the next line indexes the second signal.
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates[1][0].toUInt(), kSePa_UpdateBrush);
    EXPECT_TRUE(pc->BrushModeButton(0)->isChecked());
    EXPECT_FALSE(pc->BrushModeButton(1)->isChecked()) << "exclusive";

    // Another mask shows its own record; coming back shows mask 0's again.
    // Choosing a mask ends painting, so the brush is taken up again each time.
    dialog->MaskControls()->SelectRow(3);
    EXPECT_EQ(model->Painter().GetMode(), 0);
    EXPECT_FALSE(record()->m_Values.m_bRayCastEnabled) << "every mask starts with the fill brush";
    pc->ModeButton(0)->click();
    pc->BrushModeButton(1)->click();
    EXPECT_TRUE(record()->m_Values.m_bRayCastEnabled);
    dialog->MaskControls()->SelectRow(0);
    pc->ModeButton(0)->click();
    EXPECT_TRUE(pc->BrushModeButton(0)->isChecked());
    dialog->MaskControls()->SelectRow(3);
    pc->ModeButton(0)->click();
    EXPECT_TRUE(pc->BrushModeButton(1)->isChecked());
    dialog->MaskControls()->SelectRow(0);

    pc->ModeButton(5)->click(); // pick state
    updates.clear();
    pc->PickModeButton(1)->click();
    EXPECT_TRUE(record()->m_Values.m_bPickLuminanceEnabled);
    // The numbering runs the other way from the brush shapes: the enabled flag gives pick mode 2,
    // the cleared one gives 1.
    EXPECT_EQ(record()->GetBrushSettings().iPickMode, 2);
    ASSERT_EQ(updates.size(), 1);
    // A pick-mode change carries no update flags, unlike a brush-mode change, which sends
    // kSePa_UpdateBrush.
    EXPECT_EQ(updates[0][0].toUInt(), 0u);
    pc->PickModeButton(0)->click();
    EXPECT_FALSE(record()->m_Values.m_bPickLuminanceEnabled);
    EXPECT_EQ(record()->GetBrushSettings().iPickMode, 1);
    EXPECT_FALSE(record()->m_Values.m_bRayCastEnabled) << "the brush mode stays";
    EXPECT_EQ(model->Painter().GetMode(), 6) << "the pick mode leaves the painter's mode";
}

TEST_F(SPDialog, OperationsBarEnablesByMaskState)
{
    Open();
    CSePa_MaskControls *mc = dialog->MaskControls();
    mc->SelectRow(RowOfSlot(kBrightening));
    // An inactive mask: only load.
    for (const char *n : {"SP_Undo", "SP_Redo", "SP_MaskInvert", "SP_MaskClear", "SP_ErodeSmall", "SP_MaskCopy",
                          "SP_MaskPaste", "SP_MaskPaste_Max", "SP_save_mask"})
        EXPECT_FALSE(mc->Button(n)->isEnabled()) << n;
    EXPECT_TRUE(mc->Button("SP_load_mask")->isEnabled());
    auto &b = model->Masks().GetBuffer(model->Masks().GetSelectedMask());
    // The mask is filled by hand, so OnUpdate is needed for the buttons to notice. No result is
    // computed, as only the button states and the mask data are checked.
    std::fill_n(b.Data(), b.ValueCount(), std::uint16_t(20000));
    b.GetParam()->bOccupied = b.GetParam()->bActive = true;
    dialog->OnUpdate(0);
    EXPECT_TRUE(mc->Button("SP_MaskCopy")->isEnabled());
    mc->Button("SP_MaskCopy")->click();
    // Right after a copy only the plain paste.
    EXPECT_TRUE(mc->Button("SP_MaskPaste")->isEnabled());
    for (const char *n : {"SP_MaskPaste_Max", "SP_MaskPaste_Min", "SP_MaskPaste_MaxSubMin"})
        EXPECT_FALSE(mc->Button(n)->isEnabled()) << n;
    // Another, inactive mask: load and, with a copy, paste.
    mc->SelectRow(0);
    EXPECT_TRUE(mc->Button("SP_load_mask")->isEnabled());
    EXPECT_TRUE(mc->Button("SP_MaskPaste")->isEnabled());
    EXPECT_FALSE(mc->Button("SP_MaskInvert")->isEnabled());
    mc->Button("SP_MaskPaste")->click();
    // The copied mask is uniform, so any index would do to show that the paste arrived.
    EXPECT_EQ(model->Masks().GetBuffer(model->Masks().GetSelectedMask()).Data()[7], 20000);
}

TEST_F(SPDialog, BadInputChangesNothing)
{
    // No processed image: Init fails with the error box, Show returns false.
    host.post.clear();
    // The box is counted by the runner set in SetUp, and dialogsRun stays 0 because the dialog
    // never opened.
    EXPECT_FALSE(dialog->Show(63));
    EXPECT_EQ(errorBoxes, 1);
    EXPECT_EQ(dialogsRun, 0);
    host.SetImage(160, 120);
    // The same dialog object is used again, so a failed Init must leave it able to start once an
    // image is present.
    Open();
    CSePa_MaskControls *mc = dialog->MaskControls();
    mc->SelectRow(0);
    const CSePa_MaskDescription selected = model->Masks().GetSelectedMask();
    // Rows out of range select nothing.
    EXPECT_FALSE(mc->SelectRow(-1));
    // The list has 12 rows, 0 to 11, so 12 is the first one past the end.
    EXPECT_FALSE(mc->SelectRow(12));
    EXPECT_EQ(model->Masks().GetSelectedMask(), selected);
    auto &b = model->Masks().GetBuffer(selected);
    // Copies the values, so the later comparisons are against the state before the bad input.
    const std::vector<std::uint16_t> mask(b.Data(), b.Data() + b.ValueCount());
    // A cancelled file dialog, then an unreadable picture: the mask stays.
    host.selected.clear();
    // loadResult is still 0 here. If the empty name were passed on for loading, the host would
    // fill the mask with 30000 and the comparison below would fail.
    mc->Button("SP_load_mask")->click();
    host.selected = QStringLiteral("broken.png");
    host.loadResult = -1;
    mc->Button("SP_load_mask")->click();
    EXPECT_EQ(std::vector<std::uint16_t>(b.Data(), b.Data() + b.ValueCount()), mask);
    EXPECT_FALSE(b.GetParam()->bActive);
    // An operation index out of range does nothing.
    mc->OnOperation(6);
    mc->OnOperation(-1);
    EXPECT_EQ(std::vector<std::uint16_t>(b.Data(), b.Data() + b.ValueCount()), mask);
}

TEST_F(SPDialog, ShowRunsTheDialogAndLeavesTheChainsRecord)
{
    // Arranged first, because Show blocks until something closes the dialog.
    CloseWhenShown();
    EXPECT_TRUE(dialog->Show(63));
    EXPECT_EQ(dialogsRun, 1);
    EXPECT_EQ(dialog->GetEffectParams().maskWidth, host.w);
    // Only texture, 3D and colourize: no type has a mask here, the dialog
    // stays closed.
    EXPECT_FALSE(dialog->Show(8 | 16 | 32));
    EXPECT_EQ(dialogsRun, 1);
    // One type only: no type choice shown.
    ASSERT_TRUE(dialog->Init(1));
    CSePa_MaskControls *mc = dialog->MaskControls();
    EXPECT_EQ(mc->EnabledTypeCount(), 1u);
    EXPECT_EQ(mc->CurrentType(), int(eMT_STANDARD));
    // The dialog is initialised but not shown, so isVisible() would be false for each button
    // whatever its state. isVisibleTo() tells whether the button would appear once the dialog is
    // shown.
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        EXPECT_FALSE(mc->TypeButton(t)->isVisibleTo(dialog.get())) << "type " << t;
    // Init was called without Show, so the test ends the session itself.
    dialog->FinishShow();
}

} // namespace sp_dialog_test
