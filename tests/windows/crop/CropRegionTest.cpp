// The crop model: dragging, aspect, centre crop, moves and the relative crop;
// and the helper lines it paints.
#include "windows/crop/CCropRegion.h"
#include "model/export/SCropData.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Drives the crop model without a window: place() sets an image area, drag() and setCrop() change
// the crop, and crop() reads it back in view pixels.
class CropRegion : public ::testing::Test
{
protected:
    // Image area 10..410 x 10..310 view pixels (400 x 300), handle size 3.
    void place(int x1 = 10, int y1 = 10, int x2 = 410, int y2 = 310)
    {
        Helper::SBoundedRect image;
        image.SetHorizontalRange({x1, x2});
        image.SetVerticalRange({y1, y2});
        image.Set(x1, y1, x2, y2);
        // Reset has to come before SetImageRect, which ignores a new area until the model has been
        // reset. That lets a test call place() more than once.
        region.Reset();
        region.SetImageRect(image);
        region.UpdateHandles();
    }
    // A left-button drag from one point to another, as the view hands it on.
    void drag(QPoint from, QPoint to)
    {
        // The move without a button comes first so that the handle under the pointer is known when
        // the press arrives.
        region.MouseMove(from, Qt::NoButton);
        region.MousePress(from, Qt::LeftButton);
        region.MouseMove(to, Qt::LeftButton);
        region.UpdateHandles();
        region.MouseMove(to, Qt::LeftButton); // the aspect's dragged side follows one event later
        region.MouseRelease(to, Qt::LeftButton, Qt::NoButton);
        region.UpdateHandles();
    }
    QRect crop() const
    {
        // A QRect built from two points includes both corners, so its width() is right - left + 1.
        // The tests therefore subtract 1 when they mean the distance between the edges.
        return QRect(QPoint(region.m_CropRect.Left(), region.m_CropRect.Top()),
                     QPoint(region.m_CropRect.Right(), region.m_CropRect.Bottom()));
    }
    void setCrop(float x1, float y1, float x2, float y2)
    {
        Helper::SBoundedRectF f;
        f.Set(x1, y1, x2, y2);
        region.SetRelativeCrop(f);
        region.UpdateHandles();
    }

    // Declared before region, which is given its address: members are built in this order and
    // destroyed in reverse.
    SCropData data;
    CCropRegion region{&data, 3};
};

TEST_F(CropRegion, PlacingTheImageGivesTheWholeImageAndNoActiveCrop)
{
    place();
    // The end of the range is exclusive: an area of 10..410 gives a last column of 409, and
    // 10..310 a last row of 309. Relative positions are thus measured over 399 and 299 pixels.
    EXPECT_EQ(crop(), QRect(QPoint(10, 10), QPoint(409, 309)));
    EXPECT_FALSE(region.IsCropActive());
    const Helper::SBoundedRectF f = region.GetRelativeCrop();
    EXPECT_EQ(f.p1.x.GetValue(), 0.0f);
    EXPECT_EQ(f.p1.y.GetValue(), 0.0f);
    EXPECT_EQ(f.p2.x.GetValue(), 1.0f);
    EXPECT_EQ(f.p2.y.GetValue(), 1.0f);
    // The limits come from the smallest crop side of 40 pixels: 40 / 300 is the narrowest shape in
    // a 400 x 300 area and 400 / 40 = 10 the widest.
    EXPECT_FLOAT_EQ(region.m_fMinAspect, 40.0f / 300.0f);
    EXPECT_FLOAT_EQ(region.m_fMaxAspect, 400.0f / 40.0f);
    // A second placement is ignored until the next reset.
    Helper::SBoundedRect other;
    other.SetHorizontalRange({0, 100});
    other.SetVerticalRange({0, 100});
    other.Set(0, 0, 100, 100);
    region.SetImageRect(other);
    EXPECT_EQ(region.m_ImageRect.Left(), 10);
}

TEST_F(CropRegion, EmptyModelHasNoCrop)
{
    EXPECT_TRUE(CCropRegion::IsEmpty(region.m_ImageRect));
    EXPECT_FALSE(region.IsCropActive());
    // Without an image the relative crop still reads as the whole picture, so callers need no
    // special case for it.
    EXPECT_EQ(region.GetRelativeCrop().p2.x.GetValue(), 1.0f);
    setCrop(0.2f, 0.2f, 0.4f, 0.4f); // ignored without an image
    EXPECT_TRUE(CCropRegion::IsEmpty(region.m_CropRect));
    region.MoveCrop(QPoint(5, 5));
    region.MouseMove(QPoint(5, 5), Qt::LeftButton);
    EXPECT_TRUE(CCropRegion::IsEmpty(region.m_CropRect));
}

TEST_F(CropRegion, DraggingNeverMakesTheCropSmallerThan40Pixels)
{
    place();
    // Handle 7 sits on the right edge, 4 on the top edge and 0 at the top left. The left edge
    // stays at 10, so the right one stops at 10 + 40 = 50.
    drag(region.m_apHandles[7]->ptPos, QPoint(-500, 159)); // right edge far past the left one
    EXPECT_EQ(crop().left(), 10);
    EXPECT_EQ(crop().right(), 50);
    drag(region.m_apHandles[4]->ptPos, QPoint(30, 900)); // top edge past the bottom
    EXPECT_EQ(crop().top(), 309 - 40);
    EXPECT_TRUE(region.IsCropActive());
    EXPECT_TRUE(region.m_apHandles[0]->bEnabled) << "40 x 40 still has its corners";
    drag(region.m_apHandles[0]->ptPos, QPoint(5000, 5000)); // top-left corner
    EXPECT_EQ(crop().width() - 1, 40);
    EXPECT_EQ(crop().height() - 1, 40);
}

TEST_F(CropRegion, WithAnAspectTheCornersAreOffAndEdgesKeepTheRatio)
{
    // The aspect is set before place(), because the first crop is already fitted to it when the
    // image is placed.
    data.m_fAspect = 1.0f;
    data.m_AspectRatio.SetPreset(21);
    place();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(region.m_apHandles[i]->bEnabled) << i;
    const QRect before = crop();
    EXPECT_EQ(before.width() - 1, 299) << "largest square of the 399 x 299 image";
    EXPECT_EQ(before.height() - 1, 299);
    // A press on a corner reaches only the move handle: the crop moves, its size stays.
    drag(before.topLeft(), before.topLeft() + QPoint(-40, 0));
    EXPECT_EQ(crop().size(), before.size());
    const QRect moved = crop();
    drag(region.m_apHandles[7]->ptPos, region.m_apHandles[7]->ptPos - QPoint(100, 0));
    // Edges sit on whole pixels, so the ratio is only nearly 1. With sides of about 199 pixels,
    // one pixel of rounding changes it by about 0.005.
    EXPECT_NEAR(double(crop().width() - 1) / double(crop().height() - 1), 1.0, 0.02);
    EXPECT_LT(crop().width(), moved.width());
    EXPECT_EQ(crop().center().y(), moved.center().y()) << "the height changes about the centre";
}

TEST_F(CropRegion, CentreCropStopsWhereTheImageEndsOnTheOtherSide)
{
    data.m_bCenterCrop = true;
    place();
    setCrop(0.6f, 0.25f, 0.85f, 0.75f); // x 249 .. 349, centre 299
    const int cx = (crop().left() + crop().right()) / 2;
    drag(QPoint(crop().left(), crop().center().y()), QPoint(10, crop().center().y()));
    // Dragging the left edge to 10 would need a right edge at 2 * 299 - 10 = 588, but the image
    // ends at 409. The right side stops there, 110 from the centre, so the left one stops at 299 -
    // 110 = 189.
    EXPECT_EQ(crop().left(), 2 * cx - 409);
    EXPECT_EQ(crop().right(), 409);
}

TEST_F(CropRegion, MovesKeepTheSizeAndStopAtTheBorder)
{
    place();
    setCrop(0.25f, 0.25f, 0.5f, 0.5f);
    const QSize size = crop().size();
    region.MoveCrop(QPoint(-1000, 0));
    EXPECT_EQ(crop().left(), 10);
    EXPECT_EQ(crop().size(), size);
    region.MoveCrop(QPoint(0, 5000));
    EXPECT_EQ(crop().bottom(), 309);
    EXPECT_EQ(crop().size(), size);
    // The move handle drags the whole crop; a press where an edge handle is
    // also hovered resizes instead.
    region.UpdateHandles();
    const QPoint inside = crop().center() + QPoint(10, 10);
    drag(inside, inside + QPoint(30, -20));
    EXPECT_EQ(crop().size(), size);
    // The earlier move left the crop at the image's left edge, 10, so a drag by 30 ends at 40, and
    // the relative position is 30 / 399.
    EXPECT_EQ(crop().left(), 10 + 30);
    const Helper::SBoundedRectF f = region.GetRelativeCrop();
    EXPECT_NEAR(f.p1.x.GetValue(), 30.0 / 399.0, 1e-6);
}

TEST_F(CropRegion, RelativeCropRoundTripsAndRefusesNonFiniteValues)
{
    place();
    setCrop(0.1f, 0.2f, 0.6f, 0.9f);
    const Helper::SBoundedRectF f = region.GetRelativeCrop();
    // The crop is rounded to whole pixels: one pixel is about 0.0025 of the width and 0.0033 of
    // the height, both within the tolerance.
    EXPECT_NEAR(f.p1.x.GetValue(), 0.1, 0.005);
    EXPECT_NEAR(f.p2.y.GetValue(), 0.9, 0.005);
    const QRect before = crop();
    Helper::SBoundedRectF bad;
    // The value is written straight into the field, so the NaN reaches SetRelativeCrop without
    // passing through Set.
    bad.p1.x.m_fValue = std::numeric_limits<float>::quiet_NaN();
    region.SetRelativeCrop(bad);
    EXPECT_EQ(crop(), before);
    Helper::SBoundedRectF inverted;
    inverted.Set(0.9f, 0.9f, 0.1f, 0.1f); // an empty crop stays inside the image
    region.SetRelativeCrop(inverted);
    EXPECT_GE(crop().left(), 10);
    EXPECT_LE(crop().right(), 409);
}

// ---- helper lines ---------------------------------------------------------------------------

class HelperLines : public CropRegion
{
protected:
    // The black ground makes painted pixels recognisable by colour. The image may be smaller than
    // the crop; the painter then cuts off what lies outside.
    QImage paint(int w = 500, int h = 500)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        region.PaintHelperLines(&p);
        return image;
    }
};

TEST_F(HelperLines, ANarrowCropShowsNoCentreMarkingWhenHelperLinesAreOn)
{
    place(0, 0, 101, 301); // crop 100 x 300
    data.m_bCenterMarking = true;
    const QPoint ring(50 + 6, 150); // on the circle of radius 6 round the centre
    data.m_iHelperType = 1;
    data.m_fHelperRatio = 1.0f / 3.0f;
    // The same crop is painted twice and only the helper type changes, so the missing ring can
    // only come from the helper lines being on.
    EXPECT_NE(paint().pixel(ring), qRgb(255, 255, 255));
    data.m_iHelperType = 0;
    EXPECT_EQ(paint().pixel(ring), qRgb(255, 255, 255));
}

TEST_F(HelperLines, RatiosOutside0_1To0_9AreDrawnAt0_1And0_9)
{
    place(0, 0, 401, 401); // crop 400 x 400
    data.m_iHelperType = 1;
    data.m_fHelperRatio = 0.05f;
    const QImage image = paint();
    // Counts matching pixels over rows 100 to 139, away from the horizontal lines at 40 and 360.
    // Asking for just one match leaves room for gaps in a line. Columns 40 and 360 are 10 % and 90
    // % of 400; column 20 would be 5 %.
    const auto litInColumn = [&](int x) {
        int n = 0;
        for (int y = 100; y < 140; ++y)
            n += image.pixel(x, y) == QColor(Qt::lightGray).rgb();
        return n;
    };
    EXPECT_GT(litInColumn(40), 0) << "10 %";
    EXPECT_GT(litInColumn(360), 0) << "90 %";
    EXPECT_EQ(litInColumn(20), 0) << "not at 5 %";
}

TEST_F(HelperLines, TheSpiralStopsAfter32StepsOrBelow5Pixels)
{
    data.m_iHelperType = 2;
    data.m_fHelperRatio = 0.381966f;
    place(0, 0, 1001, 619);
    // The small image is enough, since only the step count is read afterwards.
    paint(100, 100);
    EXPECT_GT(region.m_iLastSpiralSteps, 5);
    EXPECT_LT(region.m_iLastSpiralSteps, 32) << "cells below 5 pixels end it first";
    data.m_fHelperRatio = 0.95f; // drawn as 0.9: the cells shrink slowly
    // A square of 30000 pixels is large enough for the limit of 32 steps to be reached before the
    // limit of 5 pixels.
    place(0, 0, 30001, 30001);
    paint(100, 100);
    EXPECT_EQ(region.m_iLastSpiralSteps, 32);
    // Nearly square crops keep their orientation.
    EXPECT_EQ(region.m_iSpiralOrientation, 0);
}

} // namespace
