// The stencil painter: the stencil set and its operations, the accessors
// the project and the chain use (with bad input), the view's zoom geometry
// and the edit threshold, and the dialog's show contract.
#include "gui/GUIComboBox.h"
#include "gui/GUIOpacityWidgets.h"
#include "gui/GUIButtons.h"
#include "gui/GUISlider.h"
#include "engine/composites/MP_stencil.h"
#include "windows/stencil/CStencilLabel.h"
#include "windows/stencil/CStencilPainter.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Builds a fresh painter for each test. Stencils go in through the painter's accessors, and
// selection, deletion, search and zoom are driven on its view. Tests that search, zoom or draw
// call attach() first and then sizeView().
class StencilPainter : public ::testing::Test
{
protected:
    void SetUp() override { m_pPainter = std::make_unique<CStencilPainter>(); }
    void TearDown() override
    {
        // The painter was given a bare pointer into m_Image. It is detached and destroyed here
        // while that buffer still exists; left to the members' destruction, which runs in reverse
        // order, the buffer would go first.
        m_pPainter->DetachImage();
        m_pPainter.reset();
    }
    CStencilLabel *view() const { return m_pPainter->View(); }
    // A textured image (a multiplicative hash) the search can work on.
    void attach(int w, int h)
    {
        // Three values per pixel. The cast comes first, so the product is computed as size_t and
        // not as int.
        m_Image.assign(std::size_t(w) * h * 3, 0);
        // The product wraps at 32 bits, the shift leaves 20 bits and the remainder brings them to
        // 0..19999, so the values lie in 20000..39999. Index 0 gives 20000, index 1 gives 28055.
        // The pattern is the same in each run, which keeps the searches repeatable.
        for (std::size_t i = 0; i < m_Image.size(); ++i)
            m_Image[i] = std::uint16_t(20000 + ((std::uint32_t(i) * 2654435761u) >> 12) % 20000);
        ASSERT_TRUE(m_pPainter->AttachImage(m_Image.data(), w, h));
    }
    // An inner view rectangle of w x h (the view has a 3-pixel border).
    void sizeView(int w, int h)
    {
        // 600 x 400 becomes a widget of 606 x 406, three pixels on each side. The geometry is then
        // recalculated directly, without waiting for a resize event.
        view()->resize(w + 6, h + 6);
        view()->UpdateGeometry();
    }
    // Positions are fractions of the image. The source is fixed at 0.2, 0.2, which later tells
    // whether a search has moved it; fields not set here keep their defaults.
    SStencilData stencil(double x, double y, float r = 0.02f) const
    {
        SStencilData d;
        d.dDstX = x;
        d.dDstY = y;
        d.dSrcX = 0.2;
        d.dSrcY = 0.2;
        d.fRadius = r;
        return d;
    }
    std::unique_ptr<CStencilPainter> m_pPainter;
    // Passed to the painter as a pointer, so it must not be reallocated while attached. Changing
    // pixels in place is fine.
    std::vector<unsigned short> m_Image;
};

// NaN compares false with everything, so a plain range check or clamp can let it pass. That is why
// such records are refused and not clamped.
constexpr double kNaNd = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfd = std::numeric_limits<double>::infinity();

} // namespace

TEST_F(StencilPainter, AccessorsRefuseOrClampBadRecords)
{
    // What a project or a hostile file may hand to SetStencil.
    struct SCase {
        const char *what;
        unsigned index;
        SStencilData data;
        bool accepted;
        // Compared for accepted records only, like the two positions below; the zeros in the
        // refused rows carry no meaning.
        float radius;
        double dstX, srcY;
    };
    SStencilData huge = stencil(0.5, 0.5);
    huge.fRadius = 1e9f;
    SStencilData tiny = stencil(0.5, 0.5);
    tiny.fRadius = -3.0f;
    // Both ends of the range in one record: the destination 7.0 must come back as 1.0, the source
    // -2.0 as 0.0.
    SStencilData outside = stencil(7.0, 0.5);
    outside.dSrcY = -2.0;
    SStencilData nanRadius = stencil(0.5, 0.5);
    nanRadius.fRadius = std::numeric_limits<float>::quiet_NaN();
    SStencilData nanPos = stencil(kNaNd, 0.5);
    SStencilData infSrc = stencil(0.5, 0.5);
    infSrc.dSrcX = kInfd;
    SStencilData nanOpacity = stencil(0.5, 0.5);
    nanOpacity.fOpacity = std::numeric_limits<float>::quiet_NaN();
    // Finite values out of range are accepted and clamped, the radius to 0.009..0.05 and the
    // centres to 0..1. NaN and infinity are refused. Slots run from 0 to 199, so 200 is the first
    // index that is too large.
    const SCase cases[] = {
        {"radius 1e9", 0, huge, true, 0.05f, 0.5, 0.2},
        {"negative radius", 0, tiny, true, 0.009f, 0.5, 0.2},
        {"centres outside", 0, outside, true, 0.02f, 1.0, 0.0},
        {"NaN radius", 0, nanRadius, false, 0, 0, 0},
        {"NaN destination", 0, nanPos, false, 0, 0, 0},
        {"infinite source", 0, infSrc, false, 0, 0, 0},
        {"NaN opacity", 0, nanOpacity, false, 0, 0, 0},
        {"slot 200", 200, stencil(0.5, 0.5), false, 0, 0, 0},
        {"a billionth stencil", 1000000000u, stencil(0.5, 0.5), false, 0, 0, 0},
    };
    for (const SCase &c : cases) {
        // Empties the set, so that slot 0 is free for each case and a count of 0 after a refusal
        // shows that nothing was stored.
        m_pPainter->Reset();
        EXPECT_EQ(m_pPainter->SetStencil(c.index, c.data), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(m_pPainter->GetStencilCount(), 0u) << c.what;
            continue;
        }
        const SStencilData *d = m_pPainter->GetStencil(c.index);
        EXPECT_FLOAT_EQ(d->fRadius, c.radius) << c.what;
        EXPECT_DOUBLE_EQ(d->dDstX, c.dstX) << c.what;
        EXPECT_DOUBLE_EQ(d->dSrcY, c.srcY) << c.what;
        // The same stencil in the float arrays that the engine call takes. The limits are checked
        // again here because the values have passed from double to float.
        const SStencilList *list = m_pPainter->GetStencilList();
        ASSERT_EQ(list->iCount, 1) << c.what;
        EXPECT_GE(list->fRadius[0], 0.009f);
        EXPECT_LE(list->fRadius[0], 0.05f);
        for (float v : {list->fTargetX[0], list->fTargetY[0], list->fSourceX[0], list->fSourceY[0]})
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << c.what;
    }
}

TEST_F(StencilPainter, ProjectValuesComeBackUnchanged)
{
    // All values lie inside the allowed ranges, so no clamping may show.
    SStencilData d = stencil(0.31, 0.42, 0.033f);
    d.fOpacity = 0.37f; // no operation reads it, but the project keeps it
    d.bFindBestMatch = false;
    ASSERT_TRUE(m_pPainter->SetStencil(0, d));
    const SStencilData *back = m_pPainter->GetStencil(0);
    EXPECT_FLOAT_EQ(back->fOpacity, 0.37f);
    EXPECT_FALSE(back->bFindBestMatch);
    EXPECT_DOUBLE_EQ(back->dDstX, 0.31);
    EXPECT_FLOAT_EQ(back->fRadius, 0.033f);
    // A slot not in use answers the defaults.
    const SStencilData *none = m_pPainter->GetStencil(250);
    // The answer for an unused slot is a usable record and not a null pointer, even for 250, which
    // lies beyond the 200 slots.
    EXPECT_FLOAT_EQ(none->fRadius, 0.025f);
    EXPECT_DOUBLE_EQ(none->dDstX, 0.5);
}

TEST_F(StencilPainter, DeletingSelectsThePreviousOrNone)
{
    for (unsigned i = 0; i < 3; ++i)
        ASSERT_TRUE(m_pPainter->SetStencil(i, stencil(0.2 + 0.2 * i, 0.5)));
    // Grabbing a handle makes its stencil the selected one, and DeleteSelected() acts on that.
    view()->Slot(0)->Destination()->SetGrabbed(true);
    view()->DeleteSelected();
    EXPECT_EQ(view()->GetStencilCount(), 2u);
    // The stencils stood at 0.2, 0.4 and 0.6. With the first gone the others move down one slot,
    // so slot 0 now holds 0.4.
    EXPECT_DOUBLE_EQ(view()->Slot(0)->Data().dDstX, 0.4);
    // The stencil at 0.6 was set last in slot 2 and has moved to slot 1; the selection falls to it
    // and not to the neighbour of the deleted one.
    EXPECT_EQ(view()->GetSelectedStencil(), 1) << "the last used one";

    m_pPainter->Reset();
    ASSERT_TRUE(m_pPainter->SetStencil(0, stencil(0.5, 0.5)));
    view()->Slot(0)->Destination()->SetGrabbed(true);
    view()->DeleteSelected();
    EXPECT_EQ(view()->GetStencilCount(), 0u);
    EXPECT_EQ(view()->GetSelectedStencil(), -1);
}

TEST_F(StencilPainter, SelectOtherWrapsAndOrderingPutsLargerRadiiFirst)
{
    for (unsigned i = 0; i < 3; ++i)
        ASSERT_TRUE(m_pPainter->SetStencil(i, stencil(0.2 + 0.2 * i, 0.5, 0.02f + 0.01f * float(i == 1 ? 2 : i == 2 ? 1 : 0))));
    // One step forward from the last slot, 2, wraps to 0. The step back from 0 below wraps to 2
    // again.
    view()->SelectOther(2, true);
    EXPECT_EQ(view()->GetSelectedStencil(), 0);
    view()->SelectOther(0, false);
    EXPECT_EQ(view()->GetSelectedStencil(), 2);
    view()->SortByRadius(); // 0.02, 0.04, 0.03 -> 0.04, 0.03, 0.02
    EXPECT_FLOAT_EQ(view()->Slot(0)->Data().fRadius, 0.04f);
    EXPECT_FLOAT_EQ(view()->Slot(1)->Data().fRadius, 0.03f);
    EXPECT_FLOAT_EQ(view()->Slot(2)->Data().fRadius, 0.02f);
    // Slot 2 with radius 0.03 was selected before sorting. That stencil is now in slot 1, so the
    // selected index had to follow it.
    EXPECT_EQ(view()->GetSelectedStencil(), 1) << "the handle state travels with its stencil";
}

TEST_F(StencilPainter, AFailedSearchTurnsBestMatchOff)
{
    attach(300, 200);
    sizeView(600, 400);
    SStencilData d = stencil(0.5, 0.5);
    ASSERT_TRUE(m_pPainter->SetStencil(0, d));
    // Written straight into the slot's data, because SetStencil() would clamp 1.5 to 1.0 and the
    // search would have a valid destination.
    view()->Slot(0)->Data().dDstX = 1.5; // a destination off the image: the engine finds nothing
    view()->FindBestMatch(0);
    EXPECT_FALSE(view()->Slot(0)->Data().bFindBestMatch);
    EXPECT_DOUBLE_EQ(view()->Slot(0)->Data().dSrcX, 0.2) << "the source stays";

    // A search that succeeds moves the source and keeps the flag.
    view()->Slot(0)->Data().dDstX = 0.5;
    // The failed search has cleared the flag, so it has to be set again before the successful one
    // can be shown to keep it.
    view()->Slot(0)->Data().bFindBestMatch = true;
    view()->FindBestMatch(0);
    EXPECT_TRUE(view()->Slot(0)->Data().bFindBestMatch);
    EXPECT_NE(view()->Slot(0)->Data().dSrcX, 0.2);
}

TEST_F(StencilPainter, AddingIsRefusedAt200)
{
    attach(300, 200);
    sizeView(600, 400);
    for (unsigned i = 0; i < 200; ++i) {
        // Runs from 0.1 to 0.896, so all 200 destinations lie inside the image and none is
        // clamped.
        SStencilData d = stencil(0.1 + 0.004 * i, 0.5);
        d.bFindBestMatch = false;
        ASSERT_TRUE(m_pPainter->SetStencil(i, d));
    }
    // 200 is one past the last slot, so the returned value cannot be mistaken for the index of a
    // new stencil.
    EXPECT_EQ(view()->AddStencil(QPointF(0.5, 0.5)), 200u);
    EXPECT_EQ(view()->GetStencilCount(), 200u);
    m_pPainter->UpdateControls();
    EXPECT_FALSE(m_pPainter->NewStencilButton()->isEnabled());
    EXPECT_TRUE(m_pPainter->StencilGroupBox()->title().endsWith(QStringLiteral("( 200/200 )")));
}

TEST_F(StencilPainter, ZoomGeometryOfALargeImage)
{
    attach(6000, 4000);
    sizeView(1200, 900);
    // The image is fitted by the smaller scale: 1200/6000 = 0.2 against 900/4000 = 0.225. That
    // gives 1200 x 800 and leaves 100 rows of the view unused.
    EXPECT_DOUBLE_EQ(view()->TargetRect().width(), 1200.0);
    EXPECT_DOUBLE_EQ(view()->TargetRect().height(), 800.0);
    EXPECT_FLOAT_EQ(view()->GetEditZoom(), 1.0f);
    // At zoom 1 an image pixel covers 0.2 screen pixels, so zoom 50 shows it 10 pixels wide. In
    // the narrower view below the scale is 0.1 and the limit doubles to 100 for the same 10
    // pixels.
    EXPECT_FLOAT_EQ(view()->GetMaxZoom(), 50.0f);
    EXPECT_TRUE(view()->IsEditable());
    // At zoom 2 the centre is held inside the image.
    view()->SetZoom(2.0f);
    view()->OnSetZoomCenter(QPointF(0.0, 1.0));
    view()->UpdateGeometry();
    // At zoom 2 the image is 2400 x 1600. The view covers half its width, so the centre stays at
    // least 0.25 from the side.
    EXPECT_NEAR(view()->ZoomCenter().x(), 0.25, 1e-6);
    // Vertically the view covers 900/1600 = 0.5625. Half of that is 0.28125, and 1 - 0.28125 =
    // 0.71875 is the lowest centre.
    EXPECT_NEAR(view()->ZoomCenter().y(), 0.71875, 1e-6);

    sizeView(600, 500);
    view()->SetZoom(1.0f);
    view()->UpdateGeometry();
    // The fitted image is 600 wide here, and 600 * 1.6667 is 1000 pixels. The wider view above
    // already exceeds that at zoom 1, so its edit zoom stays at 1.
    EXPECT_NEAR(view()->GetEditZoom(), 1.6667f, 1e-3f);
    EXPECT_FLOAT_EQ(view()->GetMaxZoom(), 100.0f);
    view()->InitZoom();
    // The starting zoom lies ten percent above the edit zoom, 1.6667 * 1.1 = 1.8333, so editing is
    // possible at once.
    EXPECT_NEAR(view()->GetZoom(), 1.8333f, 1e-3f);
}

TEST_F(StencilPainter, BelowTheEditZoomTheEditToolsAreOffAndDimmed)
{
    attach(6000, 4000);
    ASSERT_TRUE(m_pPainter->SetStencil(0, stencil(0.5, 0.5)));
    sizeView(600, 500); // edit zoom 1.67; the view stays at 1
    m_pPainter->Refresh();
    EXPECT_FALSE(view()->IsEditable());
    EXPECT_FALSE(m_pPainter->NewStencilButton()->isEnabled());
    EXPECT_FALSE(m_pPainter->SizeSlider()->IsControlsEnabled());
    EXPECT_FLOAT_EQ(m_pPainter->StencilGroupBox()->GetOpacity(), 0.25f);
    EXPECT_FLOAT_EQ(m_pPainter->SelectionGroupBox()->GetOpacity(), 0.25f);
    // These two act on the whole set and need no aiming in the image, so they stay enabled below
    // the threshold. One stencil was set above; with none, the recalculation button is off.
    EXPECT_TRUE(m_pPainter->RecalcAllButton()->isEnabled());
    EXPECT_TRUE(m_pPainter->DeleteAllButton()->isEnabled());

    // Ten percent above the threshold, so float rounding at the exact limit cannot decide the
    // result.
    view()->SetZoom(view()->GetEditZoom() * 1.1f);
    m_pPainter->Refresh();
    EXPECT_TRUE(view()->IsEditable());
    EXPECT_TRUE(m_pPainter->NewStencilButton()->isEnabled());
    EXPECT_FLOAT_EQ(m_pPainter->StencilGroupBox()->GetOpacity(), 1.0f);
}

TEST_F(StencilPainter, ShowContract)
{
    // Show() reports its return value on standard output, so the capture has to start before the
    // refused calls and end before the text is searched.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_pPainter->Show(nullptr, 10, 10));
    std::vector<unsigned short> image(30 * 20 * 3, 1000);
    EXPECT_FALSE(m_pPainter->Show(image.data(), 0, 20));
    const std::string refused = testing::internal::GetCapturedStdout();
    EXPECT_NE(refused.find("CStencilPainter::Show() -> Return value: 0"), std::string::npos);

    // Closing with the window's close button counts like "Beenden".
    QTimer::singleShot(0, m_pPainter.get(), [this] { m_pPainter->reject(); });
    // Show() returns when the dialog closes. The reject() was therefore queued beforehand and runs
    // in the dialog's event loop; called after this line it would come too late.
    EXPECT_TRUE(m_pPainter->Show(image.data(), 30, 20));
    // After a reset: no stencils, stencils on, the other toggles off.
    m_pPainter->Reset();
    EXPECT_TRUE(m_pPainter->StencilGroupBox()->title().endsWith(QStringLiteral("( 0/200 )")));
    EXPECT_FALSE(m_pPainter->RecalcAllButton()->isEnabled());
    EXPECT_TRUE(m_pPainter->StencilActiveButton()->isChecked());
    EXPECT_FALSE(m_pPainter->ShowSourcesButton()->isChecked());
    EXPECT_FALSE(m_pPainter->ShowVariationButton()->isChecked());
}

TEST_F(StencilPainter, APlacedStencilCoversTheDustSpotWithItsSource)
{
    // A dark dust spot on noise; the preview with stencils shows the source
    // patch at the destination.
    attach(400, 300);
    // A square of 20 x 20 pixels around the image centre (200, 150). Its 500 is far below the
    // noise, which starts at 20000. The buffer is changed in place, so the attached pointer stays
    // valid.
    for (int y = 140; y < 160; ++y)
        for (int x = 190; x < 210; ++x)
            for (int c = 0; c < 3; ++c)
                m_Image[(std::size_t(y) * 400 + x) * 3 + c] = 500;
    sizeView(800, 600);
    QTimer::singleShot(0, m_pPainter.get(), [this] {
        // Sized again inside the running dialog, since showing it may have laid the view out
        // differently, and the click position below depends on the size.
        sizeView(800, 600);
        m_pPainter->NewStencilButton()->click();
        ASSERT_TRUE(m_pPainter->IsNewStencilMode());
        const QPointF at = view()->MapFromImage(QPointF(0.5, 0.5));
        // The position is rounded to a whole widget pixel, so the destination may miss 0.5
        // slightly. The tolerance of 0.01 below is 4 pixels of the 400.
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        // Ends the dialog. Without it Show() would not return and the test would hang.
        m_pPainter->OnFinish();
    });
    ASSERT_TRUE(m_pPainter->Show(m_Image.data(), 400, 300));
    ASSERT_EQ(m_pPainter->GetStencilCount(), 1u);
    const SStencilData *d = m_pPainter->GetStencil(0);
    EXPECT_NEAR(d->dDstX, 0.5, 0.01);
    EXPECT_TRUE(d->bFindBestMatch);
    // Applied like the chain does: the destination centre takes the source's pixel.
    std::vector<unsigned short> out = m_Image;
    const SStencilList *list = m_pPainter->GetStencilList();
    // Input and output are the same buffer here. It is a copy, so m_Image keeps the untouched
    // pixels for the comparison below.
    MP_applyStencils(list->iCount, list->fTargetX, list->fTargetY, list->fRadius, list->fSourceX, list->fSourceY,
                     400, 300, out.data(), out.data());
    // Fractions become pixel indices by truncation: 400 * 0.5 is column 200, 300 * 0.5 is row 150.
    const int dx = int(400 * list->fTargetX[0]), dy = int(300 * list->fTargetY[0]);
    const int sx = int(400 * list->fSourceX[0]), sy = int(300 * list->fSourceY[0]);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[(std::size_t(dy) * 400 + dx) * 3 + c], m_Image[(std::size_t(sy) * 400 + sx) * 3 + c]);
    // The spot held 500 and the noise starts at 20000, so a value above 5000 shows that the chosen
    // source lies outside the spot.
    EXPECT_GT(out[(std::size_t(150) * 400 + 200) * 3], 5000) << "the dark spot is gone";
}
