// Integer bounded points and rectangles: clamping in either range order,
// range operations and sub-rectangles from fractions.
#include "helper/HelperBounded.h"
#include "helper/SBoundedRect.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using Helper::SBoundedPoint;
using Helper::SBoundedRect;
using Helper::SBoundedRectF;
using Helper::SBoundedValue;

namespace {
// A new rectangle holds only zeros, and setting a range moves the edges into it at once. With
// ranges 1..2 and 3..4 the edges therefore no longer stand at 0, so tests that need given edges
// call Set afterwards.
SBoundedRect rectWithRanges(int hMin, int hMax, int vMin, int vMax)
{
    SBoundedRect r;
    r.SetHorizontalRange({hMin, hMax});
    r.SetVerticalRange({vMin, vMax});
    return r;
}

// QRect built from two corner points keeps them unswapped, so a right edge left of the left edge
// still compares exactly.
QRect corners(const SBoundedRect &r) { return QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right(), r.Bottom())); }
} // namespace

TEST(SBoundedRect, DefaultsAreAllZeroAndLayoutIsTwelveInts)
{
    SBoundedRect r;
    int raw[12];
    // Copies twelve ints from the start of the object, so the check holds only while the members
    // stay plain ints in this order without padding.
    std::memcpy(raw, &r, sizeof raw);
    for (int v : raw)
        EXPECT_EQ(v, 0);
    r.Set(5, -5, 7, 9); // every range is 0..0
    EXPECT_EQ(r.GetRect(), QRect(QPoint(0, 0), QPoint(0, 0)));

    SBoundedPoint p;
    EXPECT_EQ(p.GetPoint(), QPoint(0, 0));

    // Order of the twelve numbers: left value, min, max, top ..., bottom max.
    SBoundedRect o = rectWithRanges(1, 2, 3, 4);
    o.Set(1, 3, 2, 4);
    std::memcpy(raw, &o, sizeof raw);
    // Read as four triples of value, min, max: left 1 in 1..2, top 3 in 3..4, right 2 in 1..2,
    // bottom 4 in 3..4.
    const int expected[12] = {1, 1, 2, 3, 3, 4, 2, 1, 2, 4, 3, 4};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(raw[i], expected[i]) << i;
}

TEST(SBoundedRect, ValueClampsIntoRangeGivenInEitherOrder)
{
    struct Case
    {
        // The last row spans all of int: its width does not fit in an int, so a clamp that
        // computed max - min would overflow.
        int min, max, in, out;
    } cases[] = {
        {10, 0, 15, 10}, {10, 0, -5, 0}, {10, 0, 7, 7}, {0, 10, 15, 10}, {0, 10, -5, 0},
        {-3, -3, 4, -3}, {INT_MIN, INT_MAX, INT_MIN, INT_MIN},
    };
    for (const Case &c : cases) {
        SBoundedValue v;
        v.SetBounds(c.min, c.max);
        EXPECT_EQ(v.Set(c.in), c.out) << c.min << ".." << c.max << " <- " << c.in;
        EXPECT_EQ(v.GetMin(), c.min); // the range is stored as given
        EXPECT_EQ(v.GetMax(), c.max);
    }
}

TEST(SBoundedRect, EdgeSettersClampEachIntoItsOwnRange)
{
    SBoundedRect r = rectWithRanges(0, 100, 20, 40);
    r.SetLeft(-1);
    r.SetTop(50);
    r.SetRight(101);
    r.SetBottom(10);
    // Edges are not ordered against each other: top 50 drops to 40 and bottom 10 rises to 20,
    // which leaves bottom above top.
    EXPECT_EQ(corners(r), QRect(QPoint(0, 40), QPoint(100, 20)));
    r.Set(30, 25, 70, 35);
    EXPECT_EQ(r.GetRect(), QRect(QPoint(30, 25), QPoint(70, 35)));
    EXPECT_EQ(r.GetRect().width(), 41); // inclusive corners
}

TEST(SBoundedRect, MaximizeAfterSettingRanges)
{
    SBoundedRect r;
    r.Set(5, 5, 5, 5);
    r.SetHorizontalRange({0, 640});
    r.SetVerticalRange({0, 480});
    r.Maximize();
    EXPECT_EQ(corners(r), QRect(QPoint(0, 0), QPoint(640, 480)));

    // Reversed ranges: min is the first number as stored.
    SBoundedRect rev = rectWithRanges(640, 0, 480, 0);
    // Left and top take the stored min, right and bottom the stored max, so a reversed range gives
    // an inverted rectangle.
    rev.Maximize();
    EXPECT_EQ(corners(rev), QRect(QPoint(640, 480), QPoint(0, 0)));
}

TEST(SBoundedRect, SettingARangeClampsTheCurrentValues)
{
    SBoundedRect r = rectWithRanges(0, 1000, 0, 1000);
    r.Set(10, 20, 900, 950);
    // Both edges clamp immediately: left 10 becomes 50 and right 900 becomes 500.
    r.SetHorizontalRange({50, 500});
    r.SetVerticalRange({800, 100});
    EXPECT_EQ(corners(r), QRect(QPoint(50, 100), QPoint(500, 800)));
}

TEST(SBoundedRect, LimitToCurrentKeepsValuesAndRestrictsLaterSets)
{
    SBoundedRect r = rectWithRanges(0, 1000, 0, 1000);
    r.Set(5, 6, 50, 60);
    r.LimitToCurrent();
    EXPECT_EQ(corners(r), QRect(QPoint(5, 6), QPoint(50, 60)));
    r.Set(0, 0, 1000, 1000);
    EXPECT_EQ(corners(r), QRect(QPoint(5, 6), QPoint(50, 60)));
    // Left and right now share 5..50, top and bottom 6..60. Left may thus move to 20, while top 70
    // stops at 60 and right 4 at 5.
    r.Set(20, 70, 4, 30);
    EXPECT_EQ(corners(r), QRect(QPoint(20, 60), QPoint(5, 30)));
}

TEST(SBoundedRect, MakeSubRectFromFractions)
{
    struct Case
    {
        QRect parentCorners; // left, top, right, bottom as corner points
        float x1, y1, x2, y2;
        QRect expected;
    } cases[] = {
        {QRect(QPoint(0, 0), QPoint(400, 300)), 0.1f, 0.0f, 0.9f, 1.0f, QRect(QPoint(40, 0), QPoint(360, 300))},
        {QRect(QPoint(100, 50), QPoint(300, 150)), 0.5f, 0.5f, 1.0f, 1.0f, QRect(QPoint(200, 100), QPoint(300, 150))},
        // 3 x 0.5 = 1.5 rounds half away from zero to 2.
        {QRect(QPoint(0, 0), QPoint(3, 3)), 0.5f, 0.5f, 0.5f, 0.5f, QRect(QPoint(2, 2), QPoint(2, 2))},
    };
    for (const Case &c : cases) {
        SBoundedRect parent = rectWithRanges(0, 400, 0, 300);
        parent.Set(c.parentCorners.left(), c.parentCorners.top(), c.parentCorners.right(), c.parentCorners.bottom());
        // No range is set here, so the defaults must admit fractions from 0 to 1.
        SBoundedRectF f;
        f.Set(c.x1, c.y1, c.x2, c.y2);
        // Each edge is the parent's left or top plus fraction times right - left or bottom - top,
        // without the inclusive + 1: 100 + 0.5 x 200 = 200.
        const SBoundedRect sub = SBoundedRect::MakeSubRect(parent, f);
        EXPECT_EQ(corners(sub), c.expected);
        // The sub rectangle inherits the parent's left and top ranges.
        EXPECT_EQ(sub.p2.x.GetMax(), 400);
        EXPECT_EQ(sub.p2.y.GetMax(), 300);
    }
}

TEST(SBoundedRect, MakeSubRectOfInvertedParentUsesZeroWidth)
{
    SBoundedRect parent = rectWithRanges(0, 400, 0, 300);
    // The width counts as 0 instead of -200, so both horizontal edges land on 300; the height of
    // 50 still scales normally.
    parent.Set(300, 200, 100, 250); // right left of left
    SBoundedRectF f;
    f.Set(0.2f, 0.0f, 0.8f, 1.0f);
    const SBoundedRect sub = SBoundedRect::MakeSubRect(parent, f);
    EXPECT_EQ(sub.Left(), 300);
    EXPECT_EQ(sub.Right(), 300);
    EXPECT_EQ(sub.Top(), 200);
    EXPECT_EQ(sub.Bottom(), 250);

    // Results outside the inherited ranges are clamped.
    SBoundedRect narrow = rectWithRanges(0, 100, 0, 100);
    // Widens only the right and bottom ranges; otherwise the Set below would cut 400 and 300 down
    // to 100.
    narrow.p2.x.SetBounds(0, 400);
    narrow.p2.y.SetBounds(0, 300);
    narrow.Set(50, 50, 400, 300);
    const SBoundedRect clamped = SBoundedRect::MakeSubRect(narrow, f);
    // Width 350: left 50 + 70 and right 50 + 280 both end at the left range's 100.
    EXPECT_EQ(corners(clamped), QRect(QPoint(100, 50), QPoint(100, 100)));
}
