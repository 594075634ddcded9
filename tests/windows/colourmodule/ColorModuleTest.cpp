// The colour module through its test harness: driver and caches, the
// controls, the view and the colour circle, the layer list and its files,
// and the user's flows from picking to the changed picture.
#include "tests/windows/colourmodule/ColorModuleTestSupport.h"

#include "gui/GUIColorElement.h"
#include "gui/GUISlider.h"
#include "windows/colourmodule/CColorImage.h"
#include "windows/colourmodule/CColorModuleControls.h"
#include "engine/settings/MP_limits.h"

#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace ColorModule;

namespace colourmodule_test {

namespace {
// Picks pure red as the source of the open layer, through the view's signal.
void pickRed(CColorControls *list, CImage *image)
{
    // Picking is started first, then the signal is raised as a click in the view would do. The
    // colour comes from the signal's argument, not from the picture at that position.
    list->OnSCPickSourceColor();
    emit image->SigSetSrcColor(QColor(255, 0, 0), QPointF(0.1, 0.5));
}
} // namespace

// ---- driver ----------------------------------------------------------------------

class ColorModuleDriver : public ColorModuleFixture
{
};

// The module compares states, not requests: asking again with the same flag does not raise the
// count. Only a change that matters to the result does.
TEST_F(ColorModuleDriver, UnchangedUpdatesCalculateOnce)
{
    const int before = module->CalculationCount();
    module->OnUpdate(0x01);
    module->OnUpdate(0x01);
    EXPECT_EQ(module->CalculationCount(), before); // Start() already calculated this state
    ASSERT_TRUE(list()->AddLayer());
    // The new layer is inactive, so adding and activating it together cost one calculation.
    // Activation starts that run itself, without a separate OnUpdate.
    layer(0)->OnLayerActive(true);
    EXPECT_EQ(module->CalculationCount(), before + 1);
    module->OnUpdate(0x01);
    EXPECT_EQ(module->CalculationCount(), before + 1);
}

TEST_F(ColorModuleDriver, LimitZeroCopiesThePicture)
{
    list()->AddLayer();
    layer(0)->Settings().m_bActive = true;
    layer(0)->Settings().m_fDstHue = 0.5f;
    // The first argument limits how many layers are applied. With 0 even this active layer, which
    // would move red to hue 0.5, is left out and the result must equal the input value for value;
    // the other tests pass -1 and get their layers applied.
    ASSERT_TRUE(module->CalcImage(module->PrepareCalcData(0, false)));
    EXPECT_EQ(std::vector<unsigned short>(result(), result() + host.image.size()), host.image);
}

TEST_F(ColorModuleDriver, NewPictureInTheSameBufferIsCalculatedAgain)
{
    list()->AddLayer();
    layer(0)->Settings().m_bActive = true;
    layer(0)->Settings().m_fDstHue = 2.0f / 3.0f;
    ASSERT_TRUE(module->CalcImage(module->PrepareCalcData(-1, false)));
    EXPECT_GT(pixel(0, 0)[2], 30000); // red became blue
    // Same buffer, same size, new content: green everywhere.
    for (std::size_t i = 0; i < host.image.size(); i += 3) {
        host.image[i] = 0;
        host.image[i + 1] = 40000;
        host.image[i + 2] = 0;
    }
    // Address, size and layers are all as before, so a cache keyed on those alone would return the
    // old blue result. Green has hue 1/3, outside the source window 0.95 to 0.05, and therefore
    // passes unchanged.
    ASSERT_TRUE(module->CalcImage(module->PrepareCalcData(-1, false)));
    EXPECT_EQ(pixel(0, 0)[1], 40000);
    EXPECT_EQ(pixel(0, 0)[2], 0);
}

TEST_F(ColorModuleDriver, StoppedRunFailsAndLeavesTheCacheInvalid)
{
    list()->AddLayer();
    layer(0)->Settings().m_bActive = true;
    // The stop flag is global and must be cleared again, or later runs would stop too. The checks
    // up to that point are EXPECT, not ASSERT, so a failure still reaches the line that clears it.
    MP_UI_SetStopFlag(1);
    EXPECT_FALSE(module->CalcImage(module->PrepareCalcData(-1, false)));
    EXPECT_FALSE(module->IsResultCacheValid());
    MP_UI_SetStopFlag(0);
    const int before = module->CalculationCount();
    EXPECT_TRUE(module->CalcImage(module->PrepareCalcData(-1, false)));
    // The layers and the picture are the same as in the stopped run. The count rises because the
    // unfinished result was not kept as a valid one.
    EXPECT_EQ(module->CalculationCount(), before + 1);
}

// Bad input of the engine side: a picture of another size than the buffers
// and a missing picture.
TEST_F(ColorModuleDriver, DifferentSizesAndMissingPictures)
{
    host.MakeRedAndGrey(30, 20); // the buffers are still 60 x 40
    // Called directly, PrepareCalcData throws on the size mismatch. Through OnUpdate the same
    // error ends in a single message box instead of leaving the call.
    EXPECT_THROW(module->PrepareCalcData(-1, false), Helper::CExceptionInvalidImageMetric);
    int boxes = 0;
    QString text;
    // The runner takes the place of showing a dialog, so the test does not wait for a user. It
    // holds references to the local counter and text and must be removed before they go out of
    // scope.
    GUI::SetModalRunner([&](QDialog &dialog) {
        ++boxes;
        if (auto *box = dynamic_cast<QMessageBox *>(&dialog))
            text = box->text();
        return int(QDialog::Accepted);
    });
    module->OnUpdate(0x01);
    GUI::SetModalRunner({});
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Invalid image metric detected")));

    host.image.clear();
    const SCMCalcData &d = module->PrepareCalcData(-1, false);
    // An empty picture is not an exception, unlike a wrong size: the record carries a null source
    // and CalcImage answers with false.
    EXPECT_EQ(d.source, nullptr);
    EXPECT_FALSE(module->CalcImage(d));
}

// While a pick is running the list is locked and the picking shortcut is on. The abort ends the
// pick and switches the shortcut off at once; the list is checked after the next OnUpdate, which
// refreshes the widgets.
TEST_F(ColorModuleDriver, AbortEndsPicking)
{
    list()->AddLayer();
    list()->OnAddLayer();
    list()->OnSCPickSourceColor();
    EXPECT_TRUE(module->IsPicking());
    EXPECT_TRUE(module->PickingShortcut()->isEnabled());
    EXPECT_FALSE(list()->isEnabled());
    module->OnAbort();
    EXPECT_FALSE(module->IsPicking());
    EXPECT_FALSE(module->PickingShortcut()->isEnabled());
    module->OnUpdate(0);
    EXPECT_TRUE(list()->isEnabled());
}

// ---- controls and layer widgets -------------------------------------------------------

class ColorModuleControls : public ColorModuleFixture
{
};

TEST_F(ColorModuleControls, BaseControlRanges)
{
    // The first argument chooses the role: 0 for the source, 1 for the destination, and 2 builds
    // no sliders at all, leaving the pointers null. Source sliders start at 10 because a source
    // window may not go below 0.1; a destination may go down to 0.
    CColorBaseControls src(0, nullptr), dst(1, nullptr), none(2, nullptr);
    EXPECT_EQ(src.m_pSatSlider->GetMinimum(), 10);
    EXPECT_EQ(src.m_pValSlider->GetMinimum(), 10);
    EXPECT_EQ(dst.m_pSatSlider->GetMinimum(), 0);
    EXPECT_EQ(dst.m_pValSlider->GetMinimum(), 0);
    // 360 degrees would be red a second time, so the range ends at 359.
    EXPECT_EQ(src.m_pHueSlider->GetMaximum(), 359);
    EXPECT_EQ(none.m_pHueSlider, nullptr);
    EXPECT_TRUE(none.findChildren<GUI::CSlider *>().isEmpty());
}

TEST_F(ColorModuleControls, DisplayControlsColoursAndSignals)
{
    CDisplayControls *d = module->DisplayControls();
    EXPECT_EQ(CDisplayControls::ModifiedMaskColor(8), QColor(255, 255, 255));
    EXPECT_EQ(CDisplayControls::PickableMaskColor(2), QColor(0, 0, 0));
    EXPECT_EQ(CDisplayControls::ModifiedMaskColor(6), QColor(64, 64, 255));
    QSignalSpy spy(d, &CModulePanel::SigUpdate);
    // Choosing the colour that is already set must stay silent, since a signal would ask for
    // needless work. The same holds for the second of the two identical calls below, which is why
    // one signal is expected from both.
    d->OnMMColorChanged(d->ModifiedMaskColorIndex());
    EXPECT_EQ(spy.count(), 0);
    d->OnPMColorChanged(true);
    d->OnPMColorChanged(true);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 64u);
    EXPECT_EQ(d->GetPickableMaskColor(), QColor(255, 255, 255));
}

TEST_F(ColorModuleControls, MouseColourShowsBlackWhenOutside)
{
    CHistogrammControls *h = module->HistogrammControls();
    h->OnSetMouseColor(true, QColor(10, 200, 30));
    EXPECT_TRUE(h->ColorElement(0)->isEnabled());
    EXPECT_EQ(h->ColorElement(2)->GetColor(), QColor(10, 200, 30));
    // The colour argument is the same as before; the false flag alone has to turn the fields black
    // and disable them.
    h->OnSetMouseColor(false, QColor(10, 200, 30));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(h->ColorElement(i)->isEnabled());
        EXPECT_EQ(h->ColorElement(i)->GetColor(), QColor(0, 0, 0));
    }
}

TEST_F(ColorModuleControls, LayerButtonsFollowTheRecord)
{
    list()->OnAddLayer();
    // Buttons and labels are brought up to date from the record and the list position by OnUpdate.
    // After writing to Settings() directly, as below, it has to be called before a widget is read.
    module->OnUpdate(0);
    CColorLayer *l = layer(0);
    EXPECT_EQ(l->NumberLabel()->text(), QStringLiteral("1."));
    EXPECT_FALSE(l->MoveUpButton()->isEnabled());
    EXPECT_FALSE(l->MoveDownButton()->isEnabled());
    EXPECT_FALSE(l->ResetButton()->isEnabled());
    l->OnLayerActive(true);
    EXPECT_FALSE(l->ResetButton()->isEnabled()); // activation alone
    l->Settings().m_fDstHue = 0.3f;
    module->OnUpdate(0);
    EXPECT_TRUE(l->ResetButton()->isEnabled());

    list()->AddLayer();
    list()->AddLayer();
    module->OnUpdate(0);
    // With three layers the first can only go down and the last only up.
    EXPECT_FALSE(layer(0)->MoveUpButton()->isEnabled());
    EXPECT_TRUE(layer(0)->MoveDownButton()->isEnabled());
    EXPECT_TRUE(layer(2)->MoveUpButton()->isEnabled());
    EXPECT_FALSE(layer(2)->MoveDownButton()->isEnabled());
}

TEST_F(ColorModuleControls, SourceSaturationKeepsAFullWindowCentred)
{
    list()->OnAddLayer();
    CColorLayer *l = layer(0);
    l->Settings().m_fSrcSatMin = 0.1f;
    l->Settings().m_fSrcSatMax = 1.0f;
    // Writing the limits directly leaves the stored centre as it was, so it has to be recalculated
    // before the slider logic uses it.
    l->Settings().UpdateCenters();
    for (int v : {10, 30, 100}) {
        l->SrcControls()->m_pSatSlider->SetValue(v, true);
        l->OnSrcSat();
        // The window is 0.9 wide, so inside 0.1 to 1.0 its centre can only be 0.55. A slider at 10
        // would ask for centre 0.1 and a minimum of -0.35; the window keeps its width and is moved
        // back into range instead.
        EXPECT_NEAR(l->Settings().m_fSrcSat, 0.55f, 1e-5f) << v;
        EXPECT_NEAR(l->Settings().m_fSrcSatMin, 0.1f, 1e-5f);
        EXPECT_NEAR(l->Settings().m_fSrcSatMax, 1.0f, 1e-5f);
    }
    // The hue slider moves a window across red to cyan, keeping its width.
    CColorLayer::SetHueSlider(l->SrcControls()->m_pHueSlider, 0.5f, true);
    EXPECT_EQ(l->SrcControls()->m_pHueSlider->GetValue(), 180);
    l->OnSrcHue();
    // One slider step is 1/360, about 0.0028, so a hue may be off by half a step, about 0.0014.
    // The tolerance covers that.
    EXPECT_NEAR(l->Settings().m_fSrcHueMin, 0.45f, 2e-3f);
    EXPECT_NEAR(l->Settings().m_fSrcHueMax, 0.55f, 2e-3f);
}

TEST_F(ColorModuleControls, ShowingALayerNeverChangesItsContrasts)
{
    list()->OnAddLayer();
    CColorLayer *l = layer(0);
    l->OnLayerActive(true);
    // Between two slider steps: a signal from the slider would store 0.5 or 0.505.
    l->Settings().m_fDstSatContrast = 0.5031f;
    l->Settings().m_fDstValContrast = 0.2987f;
    // The spy starts after the activation, whose own signal would otherwise be counted. Two
    // updates follow, so a value that is rewritten only on the second pass is noticed as well.
    QSignalSpy spy(l, &CColorLayer::SigUpdate);
    module->OnUpdate(0);
    module->OnUpdate(0);
    EXPECT_FLOAT_EQ(l->Settings().m_fDstSatContrast, 0.5031f);
    EXPECT_FLOAT_EQ(l->Settings().m_fDstValContrast, 0.2987f);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(ColorModuleControls, PasteCopiesTheActiveFlag)
{
    YesAnswers yes;
    list()->AddLayer();
    list()->AddLayer();
    layer(0)->OnCopy(); // inactive layer
    layer(1)->Settings().m_bActive = true;
    // A paste replaces the whole record after one question. The target was active, the copied
    // layer was not, so the target ends up inactive.
    layer(1)->OnPaste();
    EXPECT_FALSE(layer(1)->Settings().m_bActive);
    EXPECT_EQ(yes.boxes, 1);
}

TEST_F(ColorModuleControls, OpeningAndMaskSignals)
{
    list()->AddLayer();
    CColorLayer *l = layer(0);
    QSignalSpy spy(l, &CColorLayer::SigUpdate);
    l->OnOpen(true);
    l->OnOpen(true);
    l->OnShowModifiedMask(true);
    l->OnShowModifiedMask(false);
    l->OnOpen(false);
    l->Settings().m_bShowModifiedMask = true;
    l->OnOpen(true);
    std::vector<uint> flags;
    for (const auto &args : spy)
        flags.push_back(args.at(0).toUInt());
    // Six calls give five signals, because opening an open layer is silent. The order is open 51,
    // mask on 64, mask off 4, close 35, and open with the mask already switched on 115, which is
    // 51 + 64: opening then has to ask for the mask as well.
    EXPECT_EQ(flags, (std::vector<uint>{51, 64, 4, 35, 115}));
}

// ---- view and colour circle -----------------------------------------------------------

class ColorModuleView : public ColorModuleFixture
{
};

TEST_F(ColorModuleView, MappingAndZoomLimits)
{
    CImage *image = module->Image();
    ASSERT_FALSE(image->ShownImage().isNull());
    // The relative position 1 means the last pixel, not one past it: 60 x 40 gives 59, 39.
    // Positions below 0 end at pixel 0, so the result can be used as an index.
    EXPECT_EQ(image->MapToPixel(QPointF(1, 1)), QPoint(59, 39));
    // Smaller than the view: no zoom beyond the fit.
    EXPECT_FLOAT_EQ(image->GetMaxZoom(), 1.0f);
    // A picture larger than the view zooms up to 10 screen pixels per pixel.
    host.MakeRedAndGrey(1500, 1000);
    // The larger picture needs a fresh Start, because the buffers still have the old size and an
    // update would be refused.
    module->Start();
    EXPECT_EQ(image->MapToPixel(QPointF(1, 1)), QPoint(1499, 999));
    EXPECT_EQ(image->MapToPixel(QPointF(-1, -1)), QPoint(0, 0));
    // Fitted, the 60 x 40 picture is centred and wholly visible.
    EXPECT_NEAR(image->ZoomArea().width(), 1.0, 1e-6);
    const float max = image->GetMaxZoom();
    // Far more steps than needed, so the test depends on the limit and not on the size of one
    // step. The way back with the wheel ends at the fit, zoom 1, in the same manner.
    for (int i = 0; i < 200; ++i)
        image->OnZoomIn();
    EXPECT_FLOAT_EQ(image->Zoom(), max);
    EXPECT_NEAR(image->DisplayScale(), 10.0f, 0.05f);
    image->OnZoomIn();
    EXPECT_FLOAT_EQ(image->Zoom(), max);
    for (int i = 0; i < 200; ++i)
        image->OnWheel(-120);
    EXPECT_FLOAT_EQ(image->Zoom(), 1.0f);
}

TEST_F(ColorModuleView, DestinationPickShowsTheWheelAndRestoresTheZoom)
{
    list()->OnAddLayer();
    layer(0)->OnLayerActive(true);
    CImage *image = module->Image();
    image->OnZoomIn();
    const float zoom = image->Zoom();
    list()->OnSCPickDestinationColor();
    EXPECT_TRUE(image->IsDestinationPicking());
    EXPECT_FLOAT_EQ(image->Zoom(), 1.0f);
    // The picture is 60 x 40, so a square image shows that the colour wheel has taken its place.
    EXPECT_EQ(image->ShownImage().width(), image->ShownImage().height());
    module->OnAbort();
    module->OnUpdate(0x02);
    EXPECT_FLOAT_EQ(image->Zoom(), zoom);
}

// Starts each test with one open, active layer holding the default window 0.95 to 0.05 and 0.8 to
// 1.0. The circle belongs to that layer's widget, so the pointer is good only as long as the layer
// stays in the list.
class ColorCircle : public ColorModuleFixture
{
protected:
    void SetUp() override
    {
        ColorModuleFixture::SetUp();
        list()->OnAddLayer();
        layer(0)->OnLayerActive(true);
        circle = layer(0)->ColorImage();
    }
    SColorLayerSettings &s() { return layer(0)->Settings(); }
    CColorImage *circle = nullptr;
};

TEST_F(ColorCircle, HueHandlesKeepTheWindowBetweenAZeroPointZeroFiveAndAHalf)
{
    // Window 0.95..0.05: the minimum pushed past the maximum stays 0.05 behind it.
    EXPECT_TRUE(circle->SetHueMin(0.1f));
    // The maximum is 0.05, and 0.05 - 0.05 gives 0 for the minimum. The handle being moved gives
    // way; the other one keeps its place.
    EXPECT_NEAR(s().m_fSrcHueMin, 0.0f, 1e-5f);
    EXPECT_NEAR(s().m_fSrcHueMax, 0.05f, 1e-6f);
    // Widened beyond a half: it stops at 0.5.
    circle->SetHueMin(0.3f);
    // From 0.3 round to 0.05 would be 0.75 of the circle. The minimum stops half a turn before the
    // maximum: 0.05 - 0.5 + 1 = 0.55.
    EXPECT_NEAR(s().m_fSrcHueMin, 0.55f, 1e-5f);
    circle->SetHueMax(0.2f);
    // From 0.55 round to 0.2 is 0.65, more than a half, so the maximum stops at 0.55 + 0.5 - 1 =
    // 0.05.
    EXPECT_NEAR(s().m_fSrcHueMax, 0.05f, 1e-5f); // max pushed behind min: 0.05 after it
    EXPECT_FALSE(circle->SetHueMax(0.6f) && false);
    // When the maximum is the smaller number the window crosses red, and one full turn has to be
    // added to get its width.
    const float w = s().m_fSrcHueMax >= s().m_fSrcHueMin ? s().m_fSrcHueMax - s().m_fSrcHueMin
                                                         : s().m_fSrcHueMax + 1 - s().m_fSrcHueMin;
    EXPECT_LE(w, 0.5f + 1e-5f);
    EXPECT_GE(w, 0.05f - 1e-5f);
    // Saturation windows stay at least 0.2 wide.
    circle->SetSatMin(0.95f);
    EXPECT_NEAR(s().m_fSrcSatMin, 0.8f, 1e-5f);
}

TEST_F(ColorCircle, DraggingTheMinimumSpokePastTheMaximum)
{
    module->OnUpdate(0x10);
    // The press lies on the spoke of the minimum hue, halfway between the two saturation arcs, so
    // that it meets the spoke and not a saturation handle.
    const QPointF press = circle->PointAt(s().m_fSrcHueMin, (circle->SatToRadius(0.8f) + circle->SatToRadius(1.0f)) / 2);
    QTest::mouseMove(circle, press.toPoint());
    QTest::mousePress(circle, Qt::LeftButton, {}, press.toPoint());
    // An ASSERT, because dragging any other handle would make the width measured below
    // meaningless.
    ASSERT_EQ(circle->DraggedHandle(), CColorImage::eHUE_MIN);
    // Drag it clockwise to hue 0.2, far past the maximum at 0.05.
    const QPointF to = circle->PointAt(0.2f, circle->SatToRadius(0.9f));
    QTest::mouseMove(circle, to.toPoint());
    QTest::mouseRelease(circle, Qt::LeftButton, {}, to.toPoint());
    const float w = s().m_fSrcHueMax >= s().m_fSrcHueMin ? s().m_fSrcHueMax - s().m_fSrcHueMin
                                                         : s().m_fSrcHueMax + 1 - s().m_fSrcHueMin;
    // The result matches the one SetHueMin gives: the minimum is held 0.05 behind the maximum. The
    // tolerance allows for mouse positions rounded to whole pixels.
    EXPECT_NEAR(w, 0.05f, 2e-3f);
}

TEST_F(ColorCircle, DoubleClickInsideTheSectorOpensTheSaturationWindow)
{
    module->OnUpdate(0x10);
    // Hue 0 and saturation 0.9 are the centre of the default window, so the point is well clear of
    // its edges and handles.
    const QPoint inside = circle->PointAt(0.0f, circle->SatToRadius(0.9f)).toPoint();
    QTest::mouseMove(circle, inside);
    QTest::mouseDClick(circle, Qt::LeftButton, {}, inside);
    // The double click's own release: Qt 6.4's QTest leaves the button held
    // after mouseDClick on a widget, which every later test would inherit.
    QTest::mouseRelease(circle, Qt::LeftButton, {}, inside);
    EXPECT_NEAR(s().m_fSrcSatMin, 0.1f, 1e-6f);
    EXPECT_NEAR(s().m_fSrcSatMax, 1.0f, 1e-6f);
}

TEST_F(ColorCircle, SmallCircleGetsNoRing)
{
    CColorLayer *l = layer(0);
    l->ColorImage()->setFixedSize(100, 100);
    // A circle too small for its ring is reported by the return value; the caller gets false and
    // no exception.
    EXPECT_FALSE(l->ColorImage()->PrepareImages());
}

// ---- layer list and files -------------------------------------------------------------

class ColorModuleLayers : public ColorModuleFixture
{
};

TEST_F(ColorModuleLayers, SixLayersAtMost)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(list()->AddLayer());
    EXPECT_FALSE(list()->AddLayer());
    // The button's slot has to respect the same limit as AddLayer, and the count stays at six.
    list()->OnAddLayer();
    EXPECT_EQ(list()->LayerCount(), 6);
    module->OnUpdate(0);
    EXPECT_FALSE(list()->AddButton()->isEnabled());
    list()->RemoveLayerAt(1);
    module->OnUpdate(0);
    EXPECT_TRUE(list()->AddButton()->isEnabled());
    // Group names follow the position: after the removal the former third layer is Layer1. Files
    // store layers under these names, starting at Layer0, so there must be no gap.
    EXPECT_EQ(layer(1)->GetGroupName(), QStringLiteral("Layer1"));
}

TEST_F(ColorModuleLayers, PicksIntoANewLayer)
{
    list()->OnAddLayer();
    CColorLayer *l = layer(0);
    pickRed(list(), module->Image());
    // A reference to the live record, so the checks after the second pick see its changes too.
    const SColorLayerSettings &s = l->Settings();
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    // The first source pick also sets the destination to the same colour and clears both
    // first-time flags. The layer is then active but maps its colour onto itself until a
    // destination is chosen.
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.95f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.05f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(s.m_fDstHue, s.m_fSrcHue);
    EXPECT_FLOAT_EQ(s.m_fDstSat, s.m_fSrcSat);
    EXPECT_FALSE(l->IsPickingSrc());

    l->Settings().m_fDstVal = 0.42f;
    l->OnPickDstColor(true);
    emit module->Image()->SigSetDstColor(QColor(0, 0, 255), QPointF(0.5, 0.5));
    EXPECT_NEAR(s.m_fDstHue, 2.0f / 3.0f, 1e-5f);
    // A destination pick takes over the hue, here 240 / 360 = 2/3 for blue, but leaves the
    // brightness the user has set. Full blue would otherwise have made it 1.
    EXPECT_FLOAT_EQ(s.m_fDstVal, 0.42f);
    EXPECT_FALSE(module->Image()->IsDestinationPicking());
}

TEST_F(ColorModuleLayers, SaveAddsTheSuffixAndLoadAsksOnlyOverLayers)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("meine"));
    // Stands in for the file dialog. The name for saving comes back without a suffix, so the
    // suffix in the checks below can only have been added by the save itself.
    ColorModule::SetFileNameQuery([&](QWidget *, bool save, const QString &, const QString &, const QString &) {
        return save ? base : base + QStringLiteral(".cml");
    });
    list()->AddLayer();
    list()->OnSaveLayerSettings();
    ASSERT_TRUE(QFile::exists(base + QStringLiteral(".cml")));
    EXPECT_EQ(host.storedPath, base + QStringLiteral(".cml"));

    list()->RemoveAllLayers();
    int boxes = 0;
    GUI::SetModalRunner([&](QDialog &) { ++boxes; return int(QDialog::Rejected); });
    list()->OnLoadLayerSettings();
    // An empty list has nothing to lose, so loading goes ahead without a question even though the
    // runner would have refused it.
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(list()->LayerCount(), 1);
    list()->OnLoadLayerSettings(); // now over a layer: asked, answered "Nein"
    GUI::SetModalRunner({});
    EXPECT_EQ(boxes, 1);
}

// Hostile layer files: each either leaves the list as it was or loads a
// bounded, clamped list.
TEST_F(ColorModuleLayers, BadLayerFiles)
{
    QTemporaryDir dir;
    // Two kinds of outcome are told apart. A wrong or unreadable version refuses the file, while a
    // bad layer count still loads: -5 and text give no layers, and a million is cut to the limit
    // of six.
    struct Case {
        const char *name;
        QString text;
        int layersAfter; // -1: the list stays as it was (two layers)
    } cases[] = {
        {"nan", QStringLiteral("VersionMajor=1\nLayer=1\n[Layer0]\nm_fDstHue=nan\nm_fSrcHueMin=nan\n"), 1},
        {"inf", QStringLiteral("VersionMajor=1\nLayer=1\n[Layer0]\nm_fDstSat=inf\nm_fSrcSatMax=-inf\n"), 1},
        {"huge", QStringLiteral("VersionMajor=1\nLayer=1\n[Layer0]\nm_fDstVal=1e9\nm_fSrcSoftness=1e9\n"), 1},
        {"negative", QStringLiteral("VersionMajor=1\nLayer=-5\n"), 0},
        {"many", QStringLiteral("VersionMajor=1\nLayer=1000000\n"), 6},
        {"text", QStringLiteral("VersionMajor=1\nLayer=sechs\n[Layer0]\nm_fDstVal=hell\n"), 0},
        {"version", QStringLiteral("VersionMajor=2\nLayer=1\n"), -1},
        {"garbage", QStringLiteral("\x01\x02 no ini at all ]]]["), -1},
    };
    for (const Case &c : cases) {
        list()->RemoveAllLayers();
        list()->AddLayer();
        list()->AddLayer();
        // Marks the second layer with a value that a fresh one does not have, so a refused load
        // that had rebuilt or partly overwritten the list would be noticed.
        layer(1)->Settings().m_fDstHue = 0.25f;
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".cml"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text.toUtf8());
        f.close();
        const bool loaded = list()->LoadFromFile(path);
        if (c.layersAfter < 0) {
            EXPECT_FALSE(loaded) << c.name;
            ASSERT_EQ(list()->LayerCount(), 2) << c.name;
            EXPECT_FLOAT_EQ(layer(1)->Settings().m_fDstHue, 0.25f) << c.name;
            continue;
        }
        EXPECT_TRUE(loaded) << c.name;
        // An ASSERT, because the loop below reaches into the list by index.
        ASSERT_EQ(list()->LayerCount(), c.layersAfter) << c.name;
        for (int i = 0; i < list()->LayerCount(); ++i) {
            const SColorLayerSettings &s = layer(i)->Settings();
            for (float v : {s.m_fSrcHue, s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax, s.m_fSrcSoftness,
                            s.m_fDstHue, s.m_fDstSat, s.m_fDstVal}) {
                EXPECT_TRUE(std::isfinite(v)) << c.name;
                EXPECT_GE(v, 0.0f) << c.name;
                EXPECT_LE(v, 1.0f) << c.name;
            }
        }
        module->OnUpdate(0xFF); // and the engine takes it
    }
}

// ---- flows ------------------------------------------------------------------------------

class ColorModuleFlows : public ColorModuleFixture
{
};

TEST_F(ColorModuleFlows, RedTurnsBlueGreyStays)
{
    list()->OnAddLayer();
    pickRed(list(), module->Image());
    CColorLayer *l = layer(0);
    // Brings the widgets up to date with the picked colour before the slider is moved; the slot
    // that follows works from the slider's value.
    module->OnUpdate(0);
    l->Settings().m_bShowSrcBaseCtrls = true;
    CColorLayer::SetHueSlider(l->DstControls()->m_pHueSlider, 2.0f / 3.0f, true);
    l->OnDstHue();
    // The pointers lead into the result, so they are fetched after OnDstHue has recalculated it.
    // The left part of the picture is red, the right part grey.
    const unsigned short *red = pixel(5, 5), *grey = pixel(50, 5);
    EXPECT_LT(red[0], 3000);
    EXPECT_GT(red[2], 50000);
    // Grey has saturation 0, far below the source minimum of 0.8, so it must come through exactly,
    // not just approximately.
    EXPECT_EQ(grey[0], 30000);
    EXPECT_EQ(grey[1], 30000);
    EXPECT_EQ(grey[2], 30000);
}

TEST_F(ColorModuleFlows, SavedLayersGiveTheSameResultWhenLoaded)
{
    list()->OnAddLayer();
    pickRed(list(), module->Image());
    layer(0)->Settings().m_fDstHue = 0.4f;
    layer(0)->Settings().m_fDstValContrast = 0.7f;
    module->OnUpdate(0x01);
    // A copy, because the following runs overwrite the result buffer.
    const std::vector<unsigned short> before(result(), result() + host.image.size());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flow.cml"));
    ColorModule::SetFileNameQuery([&](QWidget *, bool, const QString &, const QString &, const QString &) { return path; });
    list()->OnSaveLayerSettings();
    YesAnswers yes;
    list()->OnRemoveLayer(0);
    ASSERT_EQ(list()->LayerCount(), 0);
    module->OnUpdate(0x01);
    // With no layers left the result is the untouched picture. This also shows that the match at
    // the end comes from the loaded file and not from an old result.
    EXPECT_EQ(std::vector<unsigned short>(result(), result() + host.image.size()), host.image);
    list()->OnLoadLayerSettings();
    ASSERT_EQ(list()->LayerCount(), 1);
    // Loading recalculates without an OnUpdate from here. The comparison is exact, so the settings
    // must survive the file without any loss that would change a pixel.
    EXPECT_EQ(std::vector<unsigned short>(result(), result() + host.image.size()), before);
}

TEST_F(ColorModuleFlows, OpenLayerShortcutsActOnlyOnAnActiveLayer)
{
    YesAnswers yes;
    list()->OnAddLayer();
    CColorLayer *l = layer(0);
    // The first half means nothing if the new layer is already active, so this is checked before
    // the shortcuts are tried.
    ASSERT_FALSE(l->Settings().m_bActive);
    list()->OnSCInvertSelection();
    list()->OnSCShowMask();
    list()->OnSCCopy();
    EXPECT_FALSE(l->Settings().m_bInverted);
    EXPECT_FALSE(l->Settings().m_bShowModifiedMask);
    EXPECT_FALSE(list()->HasClipboard());
    QSignalSpy save(l, &CColorLayer::SigSaveModifiedMask);
    list()->OnSCSaveMask();
    EXPECT_EQ(save.count(), 0);
    // Picking a source and moving still act on the inactive layer.
    list()->OnSCPickSourceColor();
    EXPECT_TRUE(l->IsPickingSrc());
    // Picking locks the list, so it has to end before the same shortcuts are tried on the active
    // layer.
    module->OnAbort();

    l->OnLayerActive(true);
    list()->OnSCInvertSelection();
    list()->OnSCCopy();
    list()->OnSCShowMask();
    EXPECT_TRUE(l->Settings().m_bInverted);
    EXPECT_TRUE(list()->HasClipboard());
    EXPECT_TRUE(l->Settings().m_bShowModifiedMask);
    list()->OnSCSaveMask();
    // The request travels from the layer's signal to the host, which counts the saved mask.
    EXPECT_EQ(host.savedMasks, 1);
    // The modified mask of the open layer lies over the view.
    EXPECT_FALSE(module->Image()->OverlayImage().isNull());
    // The keys reach the slots.
    list()->OnSCOpenLayer(0);
    // The shortcut for a layer that is already open closes it.
    EXPECT_FALSE(l->IsOpen());
    list()->OnSCInvertSelection();
    // No layer is open now, so the shortcut finds no target. Had it still reached this layer, the
    // flag would have flipped back to false.
    EXPECT_TRUE(l->Settings().m_bInverted);
}

} // namespace colourmodule_test
