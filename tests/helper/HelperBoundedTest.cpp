/*
 * Checks the values that clamp themselves to bounds, the buffer view's validity rule and the list
 * that hands project data blocks to a writer and a reader. The bounded tests set bounds, store a
 * value and read back what was kept. The list tests install two fake functions that copy their
 * arguments into g_save and g_load, where they are compared after the call. The BlockList fixture
 * resets these records and installs the fakes before a test, then removes the fakes.
 */
#include "helper/HelperBounded.h"
#include "helper/HelperExceptions.h"
#include "helper/ProjectDataBlockList.h"

#include <gtest/gtest.h>

#include <QVector>

using namespace Helper;

TEST(HelperBounded, FloatValueClampsInEitherOrder)
{
    const struct {
        // Reversed bounds mean the same interval: with -2 and -4 the input 0 stops at -2, the
        // higher end. Exact comparison works because a clamp yields the input or a bound
        // unchanged.
        float min, max, in, out;
    } cases[] = {{0, 1, 1.5f, 1.0f}, {0, 1, -0.2f, 0.0f}, {0, 1, 0.4f, 0.4f},
                 {1, 0, 0.5f, 0.5f}, {1, 0, 2.0f, 1.0f},  {1, 0, -1.0f, 0.0f}, {-2, -4, 0.0f, -2.0f}};
    for (const auto &c : cases) {
        SBoundedValueF v;
        v.SetBounds(c.min, c.max);
        EXPECT_EQ(v.Set(c.in), c.out) << c.min << ".." << c.max << " <- " << c.in;
        EXPECT_EQ(v.GetValue(), c.out);
    }

    // Without SetBounds the range is 0..1 and the value 0. The constructor clamps too, so 3
    // becomes 1.
    SBoundedValueF v;
    EXPECT_EQ(v.GetValue(), 0.0f);
    EXPECT_EQ(v.GetMin(), 0.0f);
    EXPECT_EQ(v.GetMax(), 1.0f);
    EXPECT_EQ(SBoundedValueF(3.0f).GetValue(), 1.0f);
    v.Set(0.8f);
    v.SetBounds(0.0f, 0.5f); // new bounds clamp the stored value
    EXPECT_EQ(v.GetValue(), 0.5f);
}

TEST(HelperBounded, FloatPointsAndRects)
{
    const SBoundedPointF p(2.0f, 0.3f);
    EXPECT_EQ(p.x.GetValue(), 1.0f);
    EXPECT_EQ(p.y.GetValue(), 0.3f);

    SBoundedPointF q(0.5f, 0.5f);
    q.x.SetBounds(0.25f, 1.0f);
    // Reset respects the bounds: x ends at its minimum 0.25, y at 0.
    q.Reset();
    EXPECT_EQ(q.x.GetValue(), 0.25f);
    EXPECT_EQ(q.y.GetValue(), 0.0f);

    SBoundedRectF r;
    EXPECT_EQ(r.p2.y.GetMax(), 1.0f);
    r.p2.x.SetBounds(0.5f, 0.75f);
    // The arguments are p1.x, p1.y, p2.x and p2.y, each held to its own bounds: -1 becomes 0, 0.1
    // rises to 0.5 and 9 drops to 1.
    r.Set(-1.0f, 0.2f, 0.1f, 9.0f);
    EXPECT_EQ(r.p1.x.GetValue(), 0.0f);
    EXPECT_EQ(r.p1.y.GetValue(), 0.2f);
    EXPECT_EQ(r.p2.x.GetValue(), 0.5f);
    EXPECT_EQ(r.p2.y.GetValue(), 1.0f);
}

TEST(HelperBounded, IntegerForms)
{
    SBoundedRect rect;
    rect.Set(5, 5, 5, 5); // all bounds 0 at construction
    EXPECT_EQ(rect.GetRect(), QRect(QPoint(0, 0), QPoint(0, 0)));

    // Integer bounds start as 0..0, so they must be widened before Set can store anything but 0.
    for (SBoundedValue *v : {&rect.p1.x, &rect.p1.y, &rect.p2.x, &rect.p2.y})
        v->SetBounds(0, 100);
    rect.Set(-5, 10, 150, 50);
    const QRect r = rect.GetRect();
    EXPECT_EQ(r, QRect(QPoint(0, 10), QPoint(100, 50)));
    // QRect built from two corner points includes both: 100 - 0 + 1 = 101 wide and 50 - 10 + 1 =
    // 41 high.
    EXPECT_EQ(r.width(), 101);
    EXPECT_EQ(r.height(), 41);

    SBoundedPoint p;
    p.x.SetBounds(10, -10);
    p.y.SetBounds(3, 7);
    p.Set(-20, 5);
    EXPECT_EQ(p.GetPoint(), QPoint(-10, 5));
    // Raising the minimum to 6 lifts the stored 5 without another Set.
    p.y.SetBounds(6, 7);
    EXPECT_EQ(p.GetPoint(), QPoint(-10, 6));
}

TEST(HelperBounded, BufferViewValidity)
{
    // A view is valid with a non-null pointer and two positive sides; failing one of these is
    // enough to make it invalid.
    unsigned short data[4] = {};
    const struct {
        unsigned short *data;
        QSize size;
        bool valid;
    } cases[] = {{data, {2, 2}, true}, {data, {0, 10}, false}, {data, {10, 0}, false},
                 {data, {-1, 5}, false}, {nullptr, {2, 2}, false}};
    for (const auto &c : cases) {
        SBufferView view(c.data, c.size);
        EXPECT_EQ(view.IsValid(), c.valid) << c.size.width() << "x" << c.size.height();
    }
    SBufferView view;
    EXPECT_FALSE(view.IsValid());
    view.Set(data, QSize(1, 4));
    EXPECT_TRUE(view.IsValid());
    EXPECT_EQ(view.m_pData, data);
    view.Clear();
    EXPECT_FALSE(view.IsValid());
    // A cleared view measures 0 x 0, unlike a default QSize, whose sides are -1.
    EXPECT_EQ(view.m_Size, QSize(0, 0));
    EXPECT_EQ(data[0], 0); // the view never touches the array
}

// ---- project data-block list ----------------------------------------------

namespace {

// Arguments of the calls to one fake. The vectors are appended to, so a second call adds to the
// first one's entries. The data pointers are kept, not the bytes behind them; result is what the
// fake will return.
struct SRecordedCall {
    int calls = 0;
    int count = 0;
    QVector<QString> names;
    QVector<char *> data;
    QVector<int> widths, heights, elementSizes;
    int result = 0;
};
// The fakes are plain functions without a context argument, so their records live at file level.
SRecordedCall g_save, g_load;
} // namespace

// Walks the parallel arrays, which must hold at least count entries each. The entries are copied
// because the tests look at them after the call has returned.
static 
int Record(SRecordedCall &call, int count, QString *names, char **data, int *widths, int *heights, int *elementSizes)
{
    ++call.calls;
    call.count = count;
    for (int i = 0; i < count; ++i) {
        call.names.append(names[i]);
        call.data.append(data[i]);
        call.widths.append(widths[i]);
        call.heights.append(heights[i]);
        call.elementSizes.append(elementSizes[i]);
    }
    return call.result;
}
static int FakeSave(int n, QString *a, char **b, int *c, int *d, int *e) { return Record(g_save, n, a, b, c, d, e); }
static int FakeLoad(int n, QString *a, char **b, int *c, int *d, int *e) { return Record(g_load, n, a, b, c, d, e); }

class BlockList : public testing::Test
{
protected:
    void SetUp() override
    {
        // Also sets result back to 0, the success code, after a test that made the fakes fail.
        g_save = SRecordedCall();
        g_load = SRecordedCall();
        // Set on the class and not on the list object, hence the reset to null in TearDown.
        SProjectDataBlockList::SetDataBufferFunctions(FakeSave, FakeLoad);
        list.Init();
    }
    void TearDown() override { SProjectDataBlockList::SetDataBufferFunctions(nullptr, nullptr); }

    SProjectDataBlockList list;
};

TEST_F(BlockList, HandsEveryEntryToWriterAndReader)
{
    unsigned short mask[6] = {};
    unsigned int image[4] = {};
    list.Append("/p/data/mask", mask, 3, 2, 2);
    list.Append("/p/data/skipped", nullptr, 5, 5, 1); // the writer skips it, the list passes it on
    list.Append("/p/data/image", image, 2, 2, 4);

    EXPECT_EQ(list.Save(), 0);
    ASSERT_EQ(g_save.calls, 1);
    EXPECT_EQ(g_save.count, 3);
    EXPECT_EQ(g_save.names, (QVector<QString>{"/p/data/mask", "/p/data/skipped", "/p/data/image"}));
    // The pointers are the caller's own, so the list passes blocks on without copying them.
    EXPECT_EQ(g_save.data, (QVector<char *>{reinterpret_cast<char *>(mask), nullptr, reinterpret_cast<char *>(image)}));
    EXPECT_EQ(g_save.widths, (QVector<int>{3, 5, 2}));
    EXPECT_EQ(g_save.heights, (QVector<int>{2, 5, 2}));
    EXPECT_EQ(g_save.elementSizes, (QVector<int>{2, 1, 4}));
    EXPECT_EQ(g_load.calls, 0);

    EXPECT_EQ(list.Load(), 0);
    EXPECT_EQ(g_load.calls, 1);
    // Save leaves the entries in place, so Load gets the same names without a new Append.
    EXPECT_EQ(g_load.names, g_save.names);
}

TEST_F(BlockList, RefusesBadListsWithoutCallingTheWindow)
{
    int block = 0;
    EXPECT_THROW(list.Save(), CExceptionIOFailure); // empty
    EXPECT_THROW(list.Load(), CExceptionIOFailure);

    list.Append("a", &block, 1, 1, 4);
    list.Append("b", &block, 1, 1, 4);
    list.Append("c", &block, 1, 1, 4);
    // The lists are parallel, so a missing width leaves an entry incomplete. Save and Load must
    // notice before calling out, which the call count of 0 confirms.
    list.m_Widths.removeLast(); // 3 names, 2 widths
    EXPECT_THROW(list.Save(), CExceptionIOFailure);
    EXPECT_THROW(list.Load(), CExceptionIOFailure);
    EXPECT_EQ(g_save.calls + g_load.calls, 0);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.m_Data.isEmpty() && list.m_Widths.isEmpty() && list.m_Heights.isEmpty()
                && list.m_ElementSizes.isEmpty());
    EXPECT_THROW(list.Save(), CExceptionIOFailure);
    EXPECT_EQ(g_save.calls, 0);
}

TEST_F(BlockList, FailureOfTheWindowIsThrown)
{
    int block = 0;
    list.Append("a", &block, 1, 1, 4);
    // Any non-zero result counts as failure, whether negative like -2 or positive like 1.
    g_save.result = -2;
    g_load.result = 1;
    try {
        list.Save();
        ADD_FAILURE() << "a failed write was reported as success";
    } catch (const CExceptionIOFailure &e) {
        EXPECT_STREQ(e.what(), "Failure during IO process detected");
    }
    EXPECT_THROW(list.Load(), CExceptionIOFailure);
    // One call each: here the exception comes after the function has run, unlike the refusal of a
    // bad list.
    EXPECT_EQ(g_save.calls, 1);
    EXPECT_EQ(g_load.calls, 1);

    // Without a main window to write through, nothing can be stored.
    SProjectDataBlockList::SetDataBufferFunctions(nullptr, nullptr);
    EXPECT_THROW(list.Save(), CExceptionIOFailure);
    EXPECT_THROW(list.Load(), CExceptionIOFailure);
}

TEST_F(BlockList, InitEmptiesAndGrowsPastPreallocation)
{
    // Static storage gives each entry a distinct address one byte further on, so the last pointer,
    // bytes + 299, shows that growing kept the order.
    static char bytes[300];
    for (int i = 0; i < 300; ++i)
        list.Append(QString::number(i), bytes + i, 1, 1, 1);
    EXPECT_EQ(list.Count(), 300);
    EXPECT_EQ(list.Save(), 0);
    EXPECT_EQ(g_save.count, 300);
    EXPECT_EQ(g_save.data.last(), bytes + 299);
    list.Init();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.m_ElementSizes.size(), 0);
}
