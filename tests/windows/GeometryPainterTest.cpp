// The geometry painter: the set slots and their row encoding, the list
// operations, handle placement and dragging, the sliders, and a run of the
// dialog on a stand-in picker.
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "windows/geometry/CGePaControls.h"
#include "windows/geometry/CGeometryLabel.h"
#include "windows/geometry/CGeometryPainter.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A geometry row as the dock's picker holds it.
class StubPicker : public IGeometryPicker
{
public:
    // 32 sets of 8 values, set n starting at 8 x n. Value 0 is the kind, 1 and 2 are the half
    // width and half height, 3 to 5 the slider values with sharpness first and intensity last, 6
    // and 7 the centre. Sizes and centre are fractions of the image. The accessors do not check n,
    // which must stay within 0 to 31.
    std::array<float, 256> row{};
    std::array<float, 256> stored{};
    // Counts the reports of a changed row, which is how the tests tell a commit from a change that
    // stayed inside the dialog.
    int updates = 0;
    void getGeometrySet(int n, float out[8]) const override
    {
        for (int j = 0; j < 8; ++j)
            out[j] = row[std::size_t(8 * n + j)];
    }
    void setGeometrySet(const float in[8], int n) override
    {
        for (int j = 0; j < 8; ++j)
            row[std::size_t(8 * n + j)] = in[j];
    }
    // Replaces the whole row, whatever the flag says. A test that leaves the stored row alone gets
    // 32 empty sets from it.
    void applyStoredValues(bool) override { row = stored; }
    void emitValueUpdated() override { ++updates; }
    void set(int n, std::array<float, 8> v)
    {
        for (int j = 0; j < 8; ++j)
            row[std::size_t(8 * n + j)] = v[std::size_t(j)];
    }
    float at(int n, int j) const { return row[std::size_t(8 * n + j)]; }
};

// Lives outside the fixture because the image source captures nothing and hands out a pointer into
// it.
std::vector<unsigned short> g_image;
const int kW = 400, kH = 300;

// Builds a fresh painter for each test on a 400 x 300 gradient image. Tests either fill the slots
// directly with load, without opening the dialog, or run Show and act from a timer inside its
// event loop.
class GeometryPainter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_image.assign(std::size_t(kW) * kH * 3, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                unsigned short *p = &g_image[(std::size_t(y) * kW + x) * 3];
                // Red grows with x and green with y. The largest values, 399 x 150 = 59850 and 299
                // x 200 = 59800, still fit into 16 bits.
                p[0] = std::uint16_t(x * 150);
                p[1] = std::uint16_t(y * 200);
                p[2] = 30000;
            }
        // Installed before the painter is built and cleared only after it is destroyed, so the
        // painter has an image during its whole life.
        CGeometryPainter::SetImageSource([](int *w, int *h) -> const unsigned short * {
            *w = kW;
            *h = kH;
            return g_image.data();
        });
        m_pPainter = std::make_unique<CGeometryPainter>();
    }
    void TearDown() override
    {
        m_pPainter.reset();
        CGeometryPainter::SetImageSource({});
    }
    CGeometryLabel *label() const { return m_pPainter->Label(); }
    // Fills the slots as the dialog would, but without running it. Slots whose row values are zero
    // become empty, so a second load also removes what an earlier one left.
    void load(StubPicker &picker)
    {
        for (int i = 0; i < CGeometryLabel::kSlots; ++i)
            label()->Slot(i)->LoadFromPicker(&picker);
    }
    // The image rectangle of a 400 x 300 image shown 1:1 at the view's origin.
    void placeImage() { label()->SetImageRect(0, 0, kW, kH); }
    std::unique_ptr<CGeometryPainter> m_pPainter;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

} // namespace

TEST_F(GeometryPainter, RowValuesLoadHeldToTheirRanges)
{
    // A kind rounds half away from zero; anything but 1 and 2 is an empty
    // slot. Every value is held to 0..1; values that are not numbers read 0.
    struct SCase {
        float kind;
        int field;
        float value;
        int expectedKind;
        float expectedValue;
    };
    const SCase cases[] = {
        {1.4f, 1, 0.3f, CGeometry::ePOSITIVE, 0.3f}, {1.5f, 1, 0.3f, CGeometry::eNEGATIVE, 0.3f},
        {2.4f, 1, 0.3f, CGeometry::eNEGATIVE, 0.3f}, {3.0f, 1, 0.3f, CGeometry::eNONE, 0.3f},
        {-1.0f, 1, 0.3f, CGeometry::eNONE, 0.3f},    {7.0f, 1, 0.3f, CGeometry::eNONE, 0.3f},
        {kNaN, 1, 0.3f, CGeometry::eNONE, 0.3f},     {kInf, 1, 0.3f, CGeometry::eNONE, 0.3f},
        {1.0f, 1, 1.7f, CGeometry::ePOSITIVE, 1.0f}, {1.0f, 6, -0.2f, CGeometry::ePOSITIVE, 0.0f},
        {1.0f, 2, kNaN, CGeometry::ePOSITIVE, 0.0f}, {1.0f, 7, -kInf, CGeometry::ePOSITIVE, 0.0f},
        {2.0f, 3, 1e9f, CGeometry::eNEGATIVE, 1.0f},
    };
    for (const SCase &c : cases) {
        StubPicker picker;
        std::array<float, 8> v = {c.kind, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
        // The field under test replaces one of the seven 0.3 values; cases about the kind write
        // 0.3 again and so change nothing here.
        v[std::size_t(c.field)] = c.value;
        // Set 3 rather than 0, so a wrong offset into the row would show: its values sit at 24 to
        // 31.
        picker.set(3, v);
        CGeometry *slot = label()->Slot(3);
        slot->LoadFromPicker(&picker);
        EXPECT_EQ(slot->Set().eKind, c.expectedKind) << "kind " << c.kind;
        // Checked for empty slots too: a kind that reads as none still loads the slot's other
        // values.
        EXPECT_FLOAT_EQ(slot->Set().Value(c.field)->GetValue(), c.expectedValue) << "field " << c.field;
        for (int j = 1; j < 8; ++j)
            EXPECT_TRUE(std::isfinite(slot->Set().Value(j)->GetValue()));
    }
}

TEST_F(GeometryPainter, CommitWritesEverySlotAndKeepsAnEmptySlotsValues)
{
    StubPicker picker;
    picker.set(0, {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.4f, 0.4f});
    picker.set(1, {3.0f, 0.3f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}); // empty after the used set
    load(picker);
    // Commit without the modal run: the painter writes through the picker it was given.
    StubPicker *p = &picker;
    // Show blocks in its own event loop. The timer fires once that loop runs and closes the dialog
    // from inside; without it the test would never get past Show.
    QTimer::singleShot(0, m_pPainter.get(), [this] { m_pPainter->OnFinish(); });
    ASSERT_TRUE(m_pPainter->Show(p, QStringLiteral("Aura")));
    EXPECT_EQ(m_pPainter->Title()->text(), QStringLiteral("Aura"));
    // Called after the dialog has closed: the painter still holds the picker it was given and
    // writes to it.
    m_pPainter->OnUpdateGeometry();
    // One report in total for opening, finishing and this commit.
    EXPECT_EQ(picker.updates, 1);
    EXPECT_FLOAT_EQ(picker.at(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(picker.at(1, 0), 0.0f) << "kind 3 goes back as empty";
    // The empty set's sizes and centre survive the round trip; only its kind is rewritten.
    EXPECT_FLOAT_EQ(picker.at(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(picker.at(1, 7), 0.6f);
}

TEST_F(GeometryPainter, ShowWithoutPickerReturnsFalse)
{
    testing::internal::CaptureStdout();
    // No timer is set up here, because a missing picker has to be turned away before the modal
    // loop starts. Entering the loop would leave the test hanging.
    EXPECT_FALSE(m_pPainter->Show(static_cast<IGeometryPicker *>(nullptr), QStringLiteral("x")));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CGeometryPainter::Show() -> Return value: 0"), std::string::npos);
    EXPECT_FALSE(m_pPainter->isVisible());
}

TEST_F(GeometryPainter, RowWithGapsIsCompactedBeforeItIsCommitted)
{
    // The engine evaluates only the first "used count" sets: a set behind a
    // gap would silently do nothing.
    StubPicker picker;
    picker.set(0, {1.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.2f, 0.2f});
    picker.set(2, {2.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.7f, 0.7f});
    // The commit happens inside the run, after Show has loaded the row and closed the gap.
    QTimer::singleShot(0, m_pPainter.get(), [this] {
        m_pPainter->OnUpdateGeometry();
        m_pPainter->OnFinish();
    });
    ASSERT_TRUE(m_pPainter->Show(&picker, QString()));
    EXPECT_FLOAT_EQ(picker.at(0, 0), 1.0f);
    // Set 2 has moved to place 1: the negative kind and the centre at 0.7 identify it. Its old
    // place has to be written back as empty, or the set would be there twice.
    EXPECT_FLOAT_EQ(picker.at(1, 0), 2.0f);
    EXPECT_FLOAT_EQ(picker.at(1, 6), 0.7f);
    EXPECT_FLOAT_EQ(picker.at(2, 0), 0.0f);
    EXPECT_EQ(label()->CountUsed(), 2);
}

TEST_F(GeometryPainter, ListOperations)
{
    StubPicker picker;
    // The centre x encodes the original index, 0.05 per set, so a set can be recognised after it
    // has moved.
    for (int i = 0; i < 10; ++i)
        picker.set(i, {1.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.05f * float(i), 0.5f});
    load(picker);
    // Delete slot 5 of 0..9: the later sets move down, the last used one is selected.
    label()->SelectSet(5);
    label()->DeleteSelected();
    EXPECT_EQ(label()->CountUsed(), 9);
    // 0.05 x 6 = 0.30, so former set 6 now sits in slot 5.
    EXPECT_FLOAT_EQ(label()->Slot(5)->Set().fCenterX.GetValue(), 0.30f);
    EXPECT_FALSE(label()->Slot(9)->IsUsed());
    EXPECT_EQ(label()->FirstSelected(), 8);

    // Next wraps from the last used set to 0, previous from 0 to the last.
    label()->SelectOther(true);
    // The selection stood on 8, the last of nine used sets, so the next one is 0.
    EXPECT_EQ(label()->FirstSelected(), 0);
    label()->SelectOther(false);
    EXPECT_EQ(label()->FirstSelected(), 8);

    // Duplicate goes to the first free slot, centred.
    label()->Slot(3)->ClearSlot();
    label()->SelectSet(1);
    label()->DuplicateSelected();
    EXPECT_EQ(label()->FirstSelected(), 3);
    // The source, set 1, has its centre x at 0.05. The copy takes over its half width of 0.1 but
    // not its place.
    EXPECT_FLOAT_EQ(label()->Slot(3)->Set().fCenterX.GetValue(), 0.5f);
    EXPECT_FLOAT_EQ(label()->Slot(3)->Set().fHalfWidth.GetValue(), 0.1f);

    // Invert makes a negative set positive without touching the selection.
    label()->Slot(2)->Set().eKind = CGeometry::eNEGATIVE;
    label()->InvertSet(2);
    EXPECT_EQ(label()->Slot(2)->Set().eKind, CGeometry::ePOSITIVE);
    EXPECT_EQ(label()->FirstSelected(), 3);

    // Deleting the only set selects none.
    StubPicker one;
    one.set(0, {1.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    load(one);
    label()->SelectSet(0);
    label()->DeleteSelected();
    EXPECT_EQ(label()->CountUsed(), 0);
    // -1 stands for no selection.
    EXPECT_EQ(label()->FirstSelected(), -1);
}

TEST_F(GeometryPainter, AddingWithAllSlotsUsedChangesNothing)
{
    StubPicker picker;
    // The sets are all negative while the test adds a positive one, so a slot overwritten by
    // mistake would show in its kind.
    for (int i = 0; i < 32; ++i)
        picker.set(i, {2.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    load(picker);
    QSignalSpy selected(label()->Slot(0), &CGeometry::SigSelectionChanged);
    label()->AddSet(true);
    label()->DuplicateSelected();
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(label()->CountUsed(), 32);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(label()->Slot(i)->Set().eKind, CGeometry::eNEGATIVE);
    // The slots were filled behind the dialog's back, so the buttons are brought up to date by
    // hand before they are checked.
    m_pPainter->BottomControls()->UpdateEnabled();
    EXPECT_FALSE(m_pPainter->BottomControls()->AddPositiveButton()->isEnabled());
    EXPECT_FALSE(m_pPainter->BottomControls()->AddNegativeButton()->isEnabled());
}

TEST_F(GeometryPainter, HandleHitRadiusFollowsItsNeighbours)
{
    placeImage();
    StubPicker picker;
    // Corner handles 30 pixels apart in their row: radius 30 / 2 - 1 = 14.
    picker.set(0, {1.0f, 15.0f / kW, 100.0f / kH, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    // At the left and bottom border: only the top-right corner stays.
    picker.set(1, {1.0f, 40.0f / kW, 30.0f / kH, 0.5f, 0.5f, 1.0f, 12.0f / kW, 291.0f / kH});
    load(picker);
    for (int i = 0; i < 2; ++i)
        label()->Slot(i)->UpdateHandles();
    const auto &h0 = label()->Slot(0)->HandleSet().Handles();
    ASSERT_TRUE(h0[0].bVisible && h0[1].bVisible);
    EXPECT_EQ(h0[1].ptPos.x() - h0[0].ptPos.x(), 30);
    const int spacing = label()->Slot(0)->HandleSet().GetSpacing(3);
    // The radius is inclusive: 14 pixels away hits, 15 misses. Two neighbours 30 apart therefore
    // never both claim the same point of their row.
    EXPECT_TRUE(h0[0].IsHit(h0[0].ptPos + QPoint(14, 0), spacing));
    EXPECT_FALSE(h0[0].IsHit(h0[0].ptPos + QPoint(15, 0), spacing));

    const auto &h1 = label()->Slot(1)->HandleSet().Handles();
    int visible = 0;
    for (const SGeometryHandle &h : h1)
        visible += h.bVisible ? 1 : 0;
    ASSERT_EQ(visible, 1);
    ASSERT_TRUE(h1[1].bVisible) << "the top-right corner";
    const int lone = label()->Slot(1)->HandleSet().GetSpacing(6);
    // With no visible neighbour to limit it, the radius ends at 30.
    EXPECT_TRUE(h1[1].IsHit(h1[1].ptPos + QPoint(0, 30), lone));
    EXPECT_FALSE(h1[1].IsHit(h1[1].ptPos + QPoint(0, 31), lone));
}

TEST_F(GeometryPainter, DraggingALeftHandlePastTheCentreLeavesHalfWidth11)
{
    placeImage();
    StubPicker picker;
    picker.set(0, {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    load(picker);
    CGeometry *g = label()->Slot(0);
    label()->SelectSet(0);
    g->UpdateHandles();
    // A reference into the live handle set, so the hover flag checked below is the one the mouse
    // move sets. The handle sits at (100, 150), as the half width of 0.25 x 400 = 100 reaches left
    // from the centre at 200.
    const SGeometryHandle &left = g->HandleSet().Handles()[4]; // left middle
    ASSERT_TRUE(left.bVisible);
    QSignalSpy finished(g, &CGeometry::SigUpdateGeometry);
    // The hover comes before the press, and the press on the hovered handle starts resizing
    // instead of moving the set.
    g->MouseMove(left.ptPos, Qt::NoButton);
    ASSERT_TRUE(left.bHovered);
    g->MousePress(left.ptPos, Qt::LeftButton, false);
    EXPECT_EQ(g->State(), CGeometry::eRESIZING);
    // The pointer ends 50 pixels beyond the centre. The half width stops at its lower limit of 11
    // instead of growing again on the other side.
    g->MouseMove(g->GetCenterPx() + QPoint(50, 0), Qt::LeftButton);
    EXPECT_EQ(g->GetHalfSizePx().x(), 11);
    // The half height stays at 0.25 x 300 = 75.
    EXPECT_EQ(g->GetHalfSizePx().y(), 75) << "a side handle keeps the other extent";
    g->MouseRelease(g->GetCenterPx() + QPoint(50, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(g->State(), CGeometry::eSELECTED);
    // The whole drag reports once, at the release, not at each move.
    EXPECT_EQ(finished.count(), 1);
    // A press away from the set and its handles deselects it silently.
    g->MousePress(QPoint(5, 5), Qt::LeftButton, false);
    EXPECT_EQ(g->State(), CGeometry::eIDLE);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(GeometryPainter, SlidersShowTheSelectedSetAndWriteBackAllThree)
{
    StubPicker picker;
    picker.set(0, {1.0f, 0.2f, 0.2f, 0.555f, 0.3f, 0.9f, 0.5f, 0.5f});
    // Capturing by reference holds because Show does not return before OnFinish, so the locals
    // outlive the callback.
    QTimer::singleShot(0, m_pPainter.get(), [&] {
        label()->SelectSet(0);
        CGePaTopControls *top = m_pPainter->TopControls();
        // The sliders hold whole percents: 0.555 is shown as 56.
        EXPECT_EQ(top->SharpnessSlider()->GetValue(), 56);
        top->IntensitySlider()->SetValue(80);
        m_pPainter->OnFinish();
    });
    ASSERT_TRUE(m_pPainter->Show(&picker, QString()));
    // Only the intensity was moved, yet all three values are written back from the sliders, so
    // sharpness takes the rounded 0.56 in place of 0.555.
    EXPECT_FLOAT_EQ(label()->Slot(0)->Set().fSharpness.GetValue(), 0.56f);
    EXPECT_FLOAT_EQ(picker.at(0, 3), 0.56f) << "the change was committed";
    EXPECT_FLOAT_EQ(picker.at(0, 5), 0.8f);
    EXPECT_FLOAT_EQ(picker.at(0, 4), 0.3f);
}

TEST_F(GeometryPainter, AddDragAndCommitChangeThePickersRow)
{
    StubPicker picker;
    QTimer::singleShot(0, m_pPainter.get(), [&] {
        m_pPainter->SetMouseInside(true);
        // Adding a set commits at once, without waiting for the dialog to finish.
        m_pPainter->BottomControls()->AddPositiveButton()->click();
        ASSERT_EQ(picker.updates, 1);
        ASSERT_TRUE(label()->HasViewPixmap());
        CGeometry *g = label()->Slot(0);
        // The press lands on the centre of the new set, away from its handles, so the drag moves
        // it instead of resizing it.
        const QPoint from = g->GetCenterPx();
        const QPoint to = from + QPoint(40, 20);
        QMouseEvent press(QEvent::MouseButtonPress, from, label()->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(label(), &press);
        QMouseEvent move(QEvent::MouseMove, to, label()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, label()->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label(), &release);
        m_pPainter->BottomControls()->FinishButton()->click();
    });
    ASSERT_TRUE(m_pPainter->Show(&picker, QStringLiteral("Aura")));
    EXPECT_EQ(picker.updates, 2) << "added, then moved";
    EXPECT_FLOAT_EQ(picker.at(0, 0), 1.0f);
    // A new set starts with a half width of a quarter of the image, and moving it leaves that
    // alone.
    EXPECT_FLOAT_EQ(picker.at(0, 1), 0.25f);
    // How far 40 and 20 view pixels reach in the image depends on the scale of the view, so only
    // the direction, right and down, is checked.
    EXPECT_GT(picker.at(0, 6), 0.5f);
    EXPECT_GT(picker.at(0, 7), 0.5f);
}

TEST_F(GeometryPainter, ResetAnsweredNoChangesNothing)
{
    StubPicker picker;
    picker.set(0, {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    picker.set(1, {2.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    // Answers the question box in place of the user; otherwise the click on reset would wait for
    // an answer.
    GUI::SetModalRunner([](QDialog &box) {
        box.reject(); // "Nein"
        return int(QDialog::Rejected);
    });
    QTimer::singleShot(0, m_pPainter.get(), [&] {
        m_pPainter->BottomControls()->ResetButton()->click();
        EXPECT_EQ(label()->CountUsed(), 2);
        // A declined reset neither empties the slots nor reports a change to the picker.
        EXPECT_EQ(picker.updates, 0);
        m_pPainter->OnFinish();
    });
    ASSERT_TRUE(m_pPainter->Show(&picker, QString()));
    // The runner is shared by the whole program, so it is put back before later tests open a box
    // of their own.
    GUI::SetModalRunner({});
}
