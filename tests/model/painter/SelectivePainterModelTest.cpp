// The selective painter's model: mask descriptions, records, containers,
// undo, the painter and the project data with its safe loading.
#include "tests/common/TestHome.h"

#include "model/CDataBuffer.h"
#include "gui/GUIQueries.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "helper/ProjectDataBlockList.h"
#include "model/painter/CSelectivePainterModel.h"
#include "model/painter/ISePa_Host.h"

#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace sp_model_test {

// Holds two synthetic 48 x 32 images in memory and answers the model's requests without windows or
// files. An emptied vector makes its getter return a null pointer with size 0 x 0, which is how a
// test plays a host that lacks that image. The model gets raw pointers into the vectors, so
// another SetImage call can leave earlier pointers dangling.
class Host : public ISePa_Host
{
public:
    int w = 0, h = 0;
    std::vector<std::uint16_t> post, result;
    // Empty until a test sets it, so SelectImageFile names no file by default.
    QString selected;
    int saved = 0;
    // Both images hold three interleaved values per pixel. The generator has a fixed seed, so each
    // run sees the same pixels. The post-processed values stay between 10000 and 49999, while the
    // result values cover the full 16 bits, so the two images differ.
    void SetImage(int width, int height)
    {
        w = width;
        h = height;
        post.assign(std::size_t(w) * h * 3, 0);
        result.assign(post.size(), 0);
        std::mt19937 rng(3);
        for (std::size_t i = 0; i < post.size(); ++i) {
            post[i] = std::uint16_t(10000 + (rng() % 40000));
            result[i] = std::uint16_t(rng() & 0xFFFF);
        }
    }
    std::uint16_t *GetPostProcessedImage(int *width, int *height) override
    {
        *width = post.empty() ? 0 : w;
        *height = post.empty() ? 0 : h;
        return post.empty() ? nullptr : post.data();
    }
    std::uint16_t *GetResultImage(int *width, int *height) override
    {
        *width = result.empty() ? 0 : w;
        *height = result.empty() ? 0 : h;
        return result.empty() ? nullptr : result.data();
    }
    QString SelectImageFile() override { return selected; }
    // The path is ignored and a constant is written, so any non-empty name will do and a test can
    // recognise a loaded mask by the value 4242. The return value 0 counts as success.
    int LoadImageAsMask(const QString &, int width, int height, std::uint16_t *mask) override
    {
        std::fill_n(mask, std::size_t(width) * height, std::uint16_t(4242));
        return 0;
    }
    void SaveMaskImage(int, int, const std::uint16_t *) override { ++saved; }
};

// The engine is set up once for the suite, the settings, hooks and host image afresh for each
// test. Dialogs never open: the modal runner counts them in errorBoxes and answers 0 at once.
class SPModel : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        // The block list reads and writes through functions held statically, so they have to be in
        // place before a test saves or loads a project.
        SProjectDataBlockList::SetDataBufferFunctions(MT_SaveDataBuffer, MT_LoadDataBuffer);
        GUI::SetModalRunner([this](QDialog &) {
            ++errorBoxes;
            return 0;
        });
        host.SetImage(48, 32);
    }
    // The modal runner captured this fixture by pointer. Left installed, it would count into a
    // destroyed object the next time a dialog runs, so both global hooks are taken out here.
    void TearDown() override
    {
        GUI::SetModalRunner({});
        SProjectDataBlockList::SetDataBufferFunctions(nullptr, nullptr);
    }
    Host host;
    int errorBoxes = 0;
};

// A sub-type id carries its type: standard ids equal their index, while composite ids start at
// 100, so kCom0 is composite index 0.
const CSePa_MaskDescription kStd3(eMT_STANDARD, 3), kStd10(eMT_STANDARD, 10), kCom0(eMT_COMPOSITE, 100);

// Fills the buffer directly and marks it as holding content and as taking part in rendering. It
// goes past the container, so it stores no undo step and redraws no display; callers that need
// either do it themselves with ClearUndoRedo(1) before or UpdateOverlayFull after.
void Paint(TSePa_MaskBuffer &b, std::uint16_t v)
{
    std::fill_n(b.Data(), b.ValueCount(), v);
    b.GetParam()->bOccupied = true;
    b.GetParam()->bActive = true;
}

// ---- descriptions and records --------------------------------------------------------

TEST_F(SPModel, MaskDescriptions)
{
    using D = CSePa_MaskDescription;
    EXPECT_EQ(D::sGetSubTypeAmount(-1), 0);
    EXPECT_EQ(D::sGetSubTypeAmount(6), 0);
    // Ids are type times 100 plus index: type 1, index 7 gives 107, and index 8 is past the end
    // and gives -1. sGetIndex goes the other way, so 403 gives 3 for type 4, while 103 belongs to
    // another type and gives -1.
    EXPECT_EQ(D::sGetSubType(1, 7), 107);
    EXPECT_EQ(D::sGetSubType(1, 8), -1);
    EXPECT_EQ(D::sGetIndex(4, 403), 3);
    EXPECT_EQ(D::sGetIndex(4, 103), -1);
    EXPECT_EQ(D::sGetSubType(0, 5), 5);
    EXPECT_EQ(D::sGetIndex(0, 7), 7);
    EXPECT_FALSE(D::sIsEnabled(0, 5));
    EXPECT_FALSE(D::sIsEnabled(0, 7));
    EXPECT_TRUE(D::sIsEnabled(1, 3)); // id 3 is in the enabled list
    EXPECT_FALSE(D::sIsEnabled(6, 100));
    for (int t : {2, 3, 5})
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(D::sGetSubType(t, i), -1);
    EXPECT_FALSE(D().IsValid());
    // Valid and enabled are separate questions: standard 5 is a valid description although
    // sIsEnabled turns it down above. Composite ids begin at 100, so 99 fails by one.
    EXPECT_TRUE(D(0, 5).IsValid());
    EXPECT_FALSE(D(0, 15).IsValid());
    EXPECT_FALSE(D(1, 99).IsValid());
    EXPECT_EQ(D::sGetSubTypeListSize(0), 12);
    EXPECT_EQ(D::sGetSubTypeListSize(4), 8);
    EXPECT_EQ(D::sGetSubTypeListSize(2), 0);
}

TEST_F(SPModel, ParamRecords)
{
    SSePa_ParamBase b;
    b.iIdx = 3;
    // The index is padded to two digits but not cut, so 3 gives "03" and 100 stays "100". A
    // negative index leaves the suffix out altogether. These names are the group keys in the
    // project's ini file, so changing them would orphan saved values.
    EXPECT_EQ(b.GroupName("Type", "Standard"), QStringLiteral("Type_Standard_03"));
    b.iIdx = 100;
    EXPECT_EQ(b.GroupName("Mask", "Composite"), QStringLiteral("Mask_Composite_100"));
    b.iIdx = -1;
    EXPECT_EQ(b.GroupName("Type", "3D"), QStringLiteral("Type_3D"));

    CSePa_PaintParam p(7, 0);
    // The setter clamps to the range 0 to 1. Writing m_Values directly, as the loop below does,
    // skips the clamp.
    p.SetBrushSizeRel(1.7f);
    EXPECT_FLOAT_EQ(p.m_Values.m_fBrushSizeRel, 1.0f);
    p.SetBrushSizeRel(-0.2f);
    EXPECT_FLOAT_EQ(p.m_Values.m_fBrushSizeRel, 0.0f);
    // A newly built record has a brush range of just 2 px, so every relative size ends at 2 px.
    // The relative size in the returned settings is a different measure: pixels divided by 1414,
    // the side of the brush grid, and not the slider position in m_fBrushSizeRel.
    for (float r : {0.0f, 0.3f, 1.0f}) {
        p.m_Values.m_fBrushSizeRel = r;
        EXPECT_EQ(p.GetBrushSettings().iBrushSizePx, 2);
        EXPECT_FLOAT_EQ(p.GetBrushSettings().fBrushSizeRel, 2.0f / 1414.0f);
    }
    SSePa_MaskParam fresh, other;
    fresh.ResetFresh();
    other.ResetFresh();
    other.strCOM_ImagePath = QStringLiteral("x.png");
    other.iTXT_TextureIdx = 5;
    // The comparison passes over the image path and the texture index, so two records that differ
    // in just those count as equal. The zoom is compared, which the next check shows by moving it
    // from the default 0.5 to 0.7.
    EXPECT_FALSE(fresh != other);
    other.fCOM_ZoomRel = 0.7f;
    EXPECT_TRUE(fresh != other);
    EXPECT_FLOAT_EQ(fresh.fCOM_ZoomRel, 0.5f);
    EXPECT_FLOAT_EQ(fresh.fTXT_ImageStructureRel, 0.2f);
}

// ---- containers ------------------------------------------------------------------------

class MaskContainerProbe : public CSePa_MaskContainer
{
public:
    using CSePa_MaskContainer::CSePa_MaskContainer;
    SProjectDataBlockList &Blocks() { return m_DataBlocks; }
};

TEST_F(SPModel, CreateKeepsPaintAndRejectsBadSize)
{
    MaskContainerProbe c(nullptr);
    c.tCreateMasks(QSize(20, 10));
    int withArray = 0;
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        for (int i = 0; i < CSePa_MaskDescription::sGetSubTypeAmount(t); ++i) {
            const int id = CSePa_MaskDescription::sGetSubType(t, i);
            // Some types map their indices to -1, and those have no buffer to count. The total of
            // 28 is made of 12 standard, 8 composite and 8 colour filter masks; standard 5 is
            // disabled and gets no array.
            if (id != -1 && c.GetBuffer(CSePa_MaskDescription(t, id)).HoldsData())
                ++withArray;
        }
    EXPECT_EQ(withArray, 28); // + copy, overlay and five pool buffers: 35
    EXPECT_FALSE(c.GetBuffer(CSePa_MaskDescription(0, 5)).HoldsData());
    Paint(c.GetBuffer(kStd3), 999);
    // Asking for the size already in use keeps the painted pixels and the occupied flag. One more
    // column, 21 instead of 20, makes it start over with zeroed masks and cleared flags.
    c.tCreateMasks(QSize(20, 10));
    EXPECT_EQ(c.GetBuffer(kStd3).Data()[7], 999);
    EXPECT_TRUE(c.GetBuffer(kStd3).GetParam()->bOccupied);
    c.tCreateMasks(QSize(21, 10));
    EXPECT_EQ(c.GetBuffer(kStd3).Data()[7], 0);
    EXPECT_FALSE(c.GetBuffer(kStd3).GetParam()->bOccupied);
    // A side of zero is refused, and the container ends up not created instead of keeping the
    // masks of the earlier size. Callers that catch this must create the masks again before using
    // them.
    EXPECT_THROW(c.tCreateMasks(QSize(0, 10)), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(c.IsCreated());
    // GetBuffer returns a reference and so cannot report a missing mask with a null pointer. An
    // invalid description gets an empty fallback buffer with kind 0, so callers test HoldsData
    // before touching pixels.
    TSePa_MaskBuffer &fb = c.GetBuffer(CSePa_MaskDescription(1, 99));
    EXPECT_FALSE(fb.HoldsData());
    EXPECT_EQ(fb.GetParam()->iKind, 0);

    MaskContainerProbe d(nullptr);
    d.tCreateMasks(QSize(4, 3));
    // Filling the list with no block registered is an error, so AddDataBlock has to come first.
    // After three blocks the five parallel lists each have three entries, and one index must
    // describe the same block in all of them.
    EXPECT_THROW(d.tFillDataBlockList(), Helper::CExceptionIOFailure);
    d.AddDataBlock(QStringLiteral("a"), &d.GetBuffer(kStd3));
    d.AddDataBlock(QStringLiteral("b"), &d.GetBuffer(kStd10));
    d.AddDataBlock(QStringLiteral("c"), &d.GetBuffer(kCom0));
    d.tFillDataBlockList();
    const SProjectDataBlockList &l = d.Blocks();
    EXPECT_EQ(l.m_Names.size(), 3);
    EXPECT_EQ(l.m_Data.size(), 3);
    EXPECT_EQ(l.m_Widths.size(), 3);
    EXPECT_EQ(l.m_Heights.size(), 3);
    EXPECT_EQ(l.m_ElementSizes.size(), 3);
    // Element size is in bytes: masks hold 16-bit values.
    EXPECT_EQ(l.m_ElementSizes[2], 2);
    EXPECT_EQ(CSePa_MaskContainer::GetDataFileName("f", "StandardMask", 7), QStringLiteral("f/StandardMask07.dat"));
}

TEST_F(SPModel, FailedResizeKeepsContent)
{
    TSePa_MaskBuffer b;
    b.Create(QSize(6, 4));
    std::fill_n(b.Data(), 24, std::uint16_t(321));
    // The size is checked before the old content is given up, so after the exception the buffer
    // still has 6 x 4 = 24 values and the last one, at index 23, is intact. This differs from
    // tCreateMasks on the container, which drops its masks when it throws.
    EXPECT_THROW(b.tResize(QSize(0, 4)), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(b.GetSize(), QSize(6, 4));
    EXPECT_EQ(b.Data()[23], 321);
    b.tResize(QSize(3, 2));
    EXPECT_EQ(b.GetSize(), QSize(3, 2));
}

TEST_F(SPModel, GeometryRoundTrips)
{
    MaskContainerProbe c(nullptr);
    c.tCreateMasks(QSize(30, 20));
    TSePa_MaskBuffer &b = c.GetBuffer(kStd3);
    b.GetParam()->bOccupied = true;
    std::uint16_t *d = b.Data();
    for (int i = 0; i < 600; ++i)
        d[i] = std::uint16_t(i * 7);
    // The pixels are copied out first, and Data() is asked for again after each operation, so no
    // check relies on d still pointing at the mask after a rotation. The values run from 0 to 599
    // * 7 = 4193, which are all different and fit into 16 bits, so a misplaced pixel shows up.
    const std::vector<std::uint16_t> before(d, d + 600);
    c.GetParam(kCom0).iCOM_OriginalWidth = 640;
    c.GetParam(kCom0).iCOM_OriginalHeight = 480;
    // Turning left swaps the sides, 30 x 20 to 20 x 30, and also the stored original size of the
    // composite image, 640 x 480 to 480 x 640. Index 29 is the last pixel of the first row and
    // lands at index 0.
    c.RotateLeft(nullptr);
    EXPECT_EQ(c.GetSize(), QSize(20, 30));
    EXPECT_EQ(c.GetBuffer(kStd3).Data()[0], before[29]); // top right -> top left
    EXPECT_EQ(c.GetParam(kCom0).iCOM_OriginalWidth, 480);
    // With the turn above this makes four quarter turns, which together with two mirrors and two
    // flips must give back the very same pixels.
    for (int i = 0; i < 3; ++i)
        c.RotateLeft(nullptr);
    c.Mirror(nullptr);
    c.Mirror(nullptr);
    c.Flip(nullptr);
    c.Flip(nullptr);
    EXPECT_EQ(std::vector<std::uint16_t>(c.GetBuffer(kStd3).Data(), c.GetBuffer(kStd3).Data() + 600), before);
    // QRect built from two corners counts the last column as inside, so Qt calls this one column
    // wide. The container takes right and bottom as exclusive, which leaves 10 - 10 = 0 columns,
    // and refuses it.
    EXPECT_THROW(c.Crop(nullptr, QRect(QPoint(10, 5), QPoint(10, 9))), Helper::CExceptionInvalidParameter);
    c.Crop(nullptr, QRect(QPoint(10, 5), QPoint(20, 15))); // right and bottom exclusive
    EXPECT_EQ(c.GetSize(), QSize(10, 10));
    // The first pixel kept is column 10 of row 5 in the old 30-wide mask, index 5 * 30 + 10 = 160,
    // with the value 1120.
    EXPECT_EQ(c.GetBuffer(kStd3).Data()[0], before[5 * 30 + 10]);
}

// ---- whole-mask operations and undo --------------------------------------------------------

TEST_F(SPModel, UndoRedoAndPaste)
{
    CSelectivePainterModel m(&host);
    m.tBeginSession(63);
    CSePa_MaskContainer &c = m.Masks();
    c.OnSelectMask(kStd3);
    ASSERT_TRUE(c.IsSelectedMaskValid());
    // Despite its name, this call with 1 stores the mask's present state as an undo step. It must
    // come before the change: here it keeps the zeros that the undo below brings back.
    // PerformUndoRedo takes 0 for undo and 1 for redo.
    c.ClearUndoRedo(1);
    Paint(c.GetBuffer(kStd3), 5000);
    ASSERT_TRUE(c.PerformUndoRedo(0));
    EXPECT_EQ(c.GetBuffer(kStd3).Data()[0], 0);
    EXPECT_TRUE(c.IsUndoRedoAvailable(1));
    ASSERT_TRUE(c.PerformUndoRedo(1));
    EXPECT_EQ(c.GetBuffer(kStd3).Data()[0], 5000);

    // Five changes leave four undo steps.
    for (int k = 1; k <= 5; ++k) {
        c.ClearUndoRedo(1);
        Paint(c.GetBuffer(kStd3), std::uint16_t(k * 100));
    }
    int undone = 0;
    // The loop ends because an undo with nothing left returns false. It stops at an earlier value
    // of the mask and not at the last painted one, which is why the value is read into copied
    // below.
    while (c.PerformUndoRedo(0))
        ++undone;
    EXPECT_EQ(undone, 4);

    // Paste: mode 7 acts as mode 0 (copy).
    c.CopySelectedMask();
    const std::uint16_t copied = c.GetBuffer(kStd3).Data()[0];
    c.OnSelectMask(kStd10);
    // The target gets a value unlike the copied one, so a paste that reported success without
    // writing would be caught.
    Paint(c.GetBuffer(kStd10), 60000);
    ASSERT_TRUE(c.PasteToSelectedMask(7));
    EXPECT_EQ(c.GetBuffer(kStd10).Data()[0], copied);
    EXPECT_FALSE(c.PerformOnSelectedMask(3, false));

    // Changing another mask empties both lists before storing.
    c.OnSelectMask(kStd3);
    c.ClearUndoRedo(1);
    // The undo leaves one redo step that belongs to kStd3. Storing a step for kStd10 drops it,
    // since both lists serve one mask at a time and the old step would otherwise put one mask's
    // pixels into another.
    c.PerformUndoRedo(0);
    EXPECT_EQ(c.RedoCount(), 1);
    c.OnSelectMask(kStd10);
    c.ClearUndoRedo(1);
    EXPECT_EQ(c.UndoCount(), 1);
    EXPECT_EQ(c.RedoCount(), 0);
    EXPECT_FALSE(c.IsUndoRedoAvailable(1));

    EXPECT_TRUE(c.InvertSelectedMask());
    EXPECT_EQ(c.GetBuffer(kStd10).Data()[0], 65535 - copied);
    EXPECT_TRUE(c.PerformOnSelectedMask(1, true));
    host.selected = QStringLiteral("any.png");
    EXPECT_TRUE(c.LoadToSelectedMask());
    EXPECT_EQ(c.GetBuffer(kStd10).Data()[5], 4242);
    c.SaveSelectedMask();
    EXPECT_EQ(host.saved, 1);
    EXPECT_TRUE(c.ClearSelectedMask());
    // Clearing does more than zero the pixels: the mask stops counting as occupied, and the
    // project test below shows that its data file then goes away on the next save.
    EXPECT_FALSE(c.GetBuffer(kStd10).GetParam()->bOccupied);
    // A geometry change forgets the copied mask.
    c.Mirror(nullptr);
    EXPECT_FALSE(c.PasteToSelectedMask(0));
}

// ---- painter ----------------------------------------------------------------------------------

TEST_F(SPModel, PainterBlocksAndStroke)
{
    CSelectivePainterModel m(&host);
    m.tBeginSession(63);
    CSePa_Painter &p = m.Painter();
    CSePa_MaskContainer &c = m.Masks();
    c.OnSelectMask(kStd10);
    CSePa_PaintParam *pp = m.GetPaintParam(kStd10);
    // The brush range is set by hand, so the stroke does not depend on the range the session gave
    // this record.
    pp->m_iBrushSizeMin = 2;
    pp->m_iBrushSizeMax = 40;
    pp->m_Values.m_fBrushSizeRel = 0.25f;
    pp->m_Values.m_bRayCastEnabled = false;
    pp->m_Values.m_fEdgeDetectRel = 0.0f;

    // EndDrawBlock returns true just when a block was open and at least one stamp was made. Both
    // refusals must leave the block state at 0, or the next BeginDrawBlock would start from a
    // half-open stroke.
    EXPECT_FALSE(p.EndDrawBlock()); // without a begin
    p.SetActive(1, 0);
    p.BeginDrawBlock();
    EXPECT_FALSE(p.EndDrawBlock()); // no stamp: closes, false
    EXPECT_EQ(p.GetBlock(), 0);

    auto &work = p.GetWorkingImage();
    // A copy is needed because the working image is updated in place. It covers 48 * 32 pixels
    // with three values each.
    const std::vector<std::uint16_t> start(work.HandleClearPolicy(), work.HandleClearPolicy() + 48 * 32 * 3);
    p.BeginDrawBlock();
    for (int x = 5; x < 40; x += 3) {
        // Draw stamps at the place last given to UpdateBrush, so the two go in pairs. The loop
        // visits 12 positions, x = 5, 8 and so on up to 38, all in row 10.
        p.UpdateBrush(QPoint(x, 10), QPoint(x, 10));
        p.Draw();
    }
    EXPECT_GT(p.GetStampCount(), 5u);
    // Nothing recomputed while the stroke runs...
    EXPECT_EQ(std::vector<std::uint16_t>(work.HandleClearPolicy(), work.HandleClearPolicy() + start.size()), start);
    EXPECT_TRUE(p.EndDrawBlock());
    // ...and the whole image once at its end.
    EXPECT_NE(std::vector<std::uint16_t>(work.HandleClearPolicy(), work.HandleClearPolicy() + start.size()), start);
    EXPECT_TRUE(c.GetBuffer(kStd10).GetParam()->bActive);
    // Column 20 is one of the stamped positions, 5 + 5 * 3, so the mask must hold paint there.
    EXPECT_GT(c.GetBuffer(kStd10).Data()[10 * 48 + 20], 0);

    // Stamp spacing: 12 px brush -> 3.
    pp->m_iBrushSizeMin = 12;
    pp->m_iBrushSizeMax = 12;
    EXPECT_EQ(p.GetStampSpacing(), 3);

    // Fill and pick mask.
    p.SetActive(8, 0);
    p.BeginFillBlock();
    // The point lies beyond the 48 x 32 image and must be ignored without ending the block, so the
    // valid fill after it still counts.
    p.Fill(QPoint(200, 200)); // outside: nothing
    p.Fill(QPoint(1, 30));
    EXPECT_TRUE(p.EndFillBlock());
    int picked = -1;
    // Packs both signal arguments into one number: the value is at most 65535, below 100000, so it
    // cannot run into the id. The start value -1 shows a signal that never came.
    QObject::connect(&p, &CSePa_Painter::SigPixelPicked, [&](int id, unsigned short v) { picked = id * 100000 + v; });
    // The first argument is the mode and the second is an id that comes back unchanged with the
    // picked value, so the receiver can tell who asked. The pick reads the mask at column 1 of row
    // 30, which the fill above reached.
    p.SetActive(7, 7);
    p.BeginPickMaskBlock();
    p.PickMask(QPoint(1, 30));
    EXPECT_TRUE(p.EndPickMaskBlock());
    EXPECT_EQ(picked, 7 * 100000 + c.GetBuffer(kStd10).Data()[30 * 48 + 1]);
    p.SetActive(0, 7);
    EXPECT_EQ(p.GetMode(), 0);
}

// ---- mask and overlay display -----------------------------------------------------------

TEST_F(SPModel, MaskDisplayWholeAreaAndInactive)
{
    CSelectivePainterModel m(&host);
    m.tBeginSession(63);
    CSePa_MaskContainer &c = m.Masks();
    c.OnSelectMask(kStd10);
    // A fresh mask is inactive: nothing to show.
    EXPECT_TRUE(c.GetMaskDisplayImage().isNull());

    TSePa_MaskBuffer &b = c.GetBuffer(kStd10);
    Paint(b, 0);
    b.Data()[5 * 48 + 7] = 65535;
    b.Data()[6 * 48 + 7] = 0x8000;
    // The pixels were written straight into the buffer, so the picture has to be rebuilt by hand.
    c.UpdateOverlayFull();
    const QImage &img = c.GetMaskDisplayImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(48, 32));
    EXPECT_EQ(img.format(), QImage::Format_ARGB32);
    // Default colour (224, 224, 32), alpha from the value.
    EXPECT_EQ(img.pixel(7, 5), qRgba(223, 223, 31, 255));
    // The alpha comes from the high byte, 0x8000 giving 128. It is put through the same float
    // steps as the renderer, because cutting to an integer can lose one if the product falls
    // slightly below 128.
    const int g = int(std::pow(128.0f / 255.0f, 1.0f) * 255.0f);
    EXPECT_EQ(img.pixel(7, 6), qRgba((g * 224) >> 8, (g * 224) >> 8, (g * 32) >> 8, g));
    EXPECT_EQ(img.pixel(0, 0), 0u);

    // Another colour from the display controls.
    c.SetMaskColorSource([] { return QColor(255, 32, 32); });
    c.UpdateOverlayFull();
    EXPECT_EQ(c.GetMaskDisplayImage().pixel(7, 5), qRgba(254, 31, 31, 255));

    // A brush at the image corner redraws only the clamped square: size 4,
    // half 2, grown by 2 -> columns and rows 0..3.
    std::fill_n(b.Data(), b.ValueCount(), std::uint16_t(65535));
    SSePa_BrushArea area;
    // UpdateMaskView uses the brush position and size. The one-pixel picture is enough for the
    // area to count as valid.
    area.Set(QPoint(0, 0), QPoint(0, 0), 4, 4.0f / 1414.0f, QImage(1, 1, QImage::Format_ARGB32));
    ASSERT_TRUE(area.IsValid());
    c.UpdateMaskView(area);
    const QImage &part = c.GetMaskDisplayImage();
    EXPECT_EQ(part.pixel(3, 3), qRgba(254, 31, 31, 255));
    EXPECT_EQ(part.pixel(0, 3), qRgba(254, 31, 31, 255));
    EXPECT_EQ(part.pixel(4, 3), 0u);
    EXPECT_EQ(part.pixel(3, 4), 0u);
    EXPECT_EQ(part.pixel(7, 5), qRgba(254, 31, 31, 255)); // from the whole render before

    // Painting through the container updates the display too.
    EXPECT_TRUE(c.ClearSelectedMask());
    EXPECT_EQ(c.GetMaskDisplayImage().pixel(7, 5), 0u);
    EXPECT_TRUE(c.InvertSelectedMask());
    EXPECT_EQ(c.GetMaskDisplayImage().pixel(20, 20), qRgba(254, 31, 31, 255));

    // An inactive mask clears the display.
    b.GetParam()->bActive = false;
    c.UpdateOverlayFull();
    // Once a picture exists, an inactive mask blanks it and does not remove it, so the image is
    // transparent here but null at the start of the test and after the buffers are released.
    EXPECT_EQ(c.GetMaskDisplayImage().pixel(20, 20), 0u);

    // Closing the dialog drops the images with their buffers.
    c.ReleaseDisplayBuffers();
    EXPECT_TRUE(c.GetMaskDisplayImage().isNull());
    EXPECT_TRUE(c.GetOverlayDisplayImage().isNull());
}

TEST_F(SPModel, OverlayDisplayShowAndClear)
{
    CSelectivePainterModel m(&host);
    m.tBeginSession(63);
    CSePa_MaskContainer &c = m.Masks();
    EXPECT_TRUE(c.GetOverlayDisplayImage().isNull());
    TSePa_MaskBuffer &o = c.GetOverlayMask();
    // The overlay is a buffer of its own, apart from the selected mask. Writing to it shows
    // nothing until ShowOverlayMask renders it, and ClearOverlayMask blanks the picture but keeps
    // it allocated.
    o.Data()[3 * 48 + 4] = 65535;
    c.ShowOverlayMask();
    const QImage &img = c.GetOverlayDisplayImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(48, 32));
    EXPECT_EQ(img.pixel(4, 3), qRgba(223, 223, 31, 255));
    EXPECT_EQ(img.pixel(5, 3), 0u);
    c.ClearOverlayMask();
    EXPECT_EQ(c.GetOverlayDisplayImage().pixel(4, 3), 0u);
}

TEST_F(SPModel, BrushPictureIsColouredGrid)
{
    CSelectivePainterModel m(&host);
    m.tBeginSession(63);
    CSePa_Painter &p = m.Painter();
    CSePa_MaskContainer &c = m.Masks();
    c.OnSelectMask(kStd10);
    c.SetMaskColorSource([] { return QColor(32, 192, 32); });
    CSePa_PaintParam *pp = m.GetPaintParam(kStd10);
    pp->m_iBrushSizeMin = 2;
    pp->m_iBrushSizeMax = 40;
    pp->m_Values.m_fBrushSizeRel = 0.25f;
    pp->m_Values.m_bRayCastEnabled = false;
    pp->m_Values.m_fEdgeDetectRel = 0.0f;
    p.SetActive(1, 0);
    p.UpdateBrush(QPoint(20, 10), QPoint(20, 10));
    const SSePa_BrushArea &a = p.GetBrushArea();
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(a.picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(a.picture.size(), QSize(1414, 1414));
    // The picture is the grid through the curve g = (v / 255)^0.25, tinted.
    const std::uint16_t *grid = MP_UI_GetSPBrushBuffer();
    for (const QPoint q : {QPoint(707, 707), QPoint(707 + 3, 707), QPoint(0, 0)}) {
        const int v = grid[q.y() * 1414 + q.x()] >> 8;
        // The exponent 0.25 lifts weak parts of the brush so that its soft edge stays visible: a
        // grid byte of 16 gives about 0.5 and so an alpha of 127. With the colour (32, 192, 32)
        // that pixel becomes (15, 95, 15).
        const int g = int(std::pow(v / 255.0f, 0.25f) * 255.0f);
        EXPECT_EQ(a.picture.pixel(q), qRgba((g * 32) >> 8, (g * 192) >> 8, (g * 32) >> 8, g)) << q.x();
    }
    EXPECT_GT(qAlpha(a.picture.pixel(707, 707)), 0);
    EXPECT_EQ(qAlpha(a.picture.pixel(0, 0)), 0);
}

TEST_F(SPModel, InitNeedsMatchingImages)
{
    CSelectivePainterModel m(&host);
    // The host now reports a null pointer and size 0 x 0 for this image. A session needs both
    // images at the same size, so it must not start, and the painter stays in mode 0.
    host.result.clear(); // no merged result image
    EXPECT_THROW(m.tBeginSession(63), Helper::CExceptionInvalidImageMetric);
    EXPECT_EQ(m.Painter().GetMode(), 0);
}

// ---- the chain's step ---------------------------------------------------------------------------

TEST_F(SPModel, ChainStepRendersLayersAndReportsFailure)
{
    CSelectivePainterModel m(&host);
    std::vector<std::uint16_t> img(std::size_t(48) * 32 * 3, 30000);
    EXPECT_EQ(m.CalcEffects(img.data(), 48, 32, host.result.data()), 0); // no masks: nothing
    m.tBeginSession(63);
    Paint(m.Masks().GetBuffer(kStd10), 65535);
    // The step is called after the session has ended, so the painted layers must outlive it.
    m.EndSession();
    std::vector<std::uint16_t> out = img;
    // Raises the first value of each pixel, so the image is (50000, 30000, 30000) and no longer a
    // flat grey. CalcEffects works in place, hence the copy taken before it.
    for (std::size_t i = 0; i < out.size(); i += 3)
        out[i] = 50000;
    const std::vector<std::uint16_t> before = out;
    EXPECT_EQ(m.CalcEffects(out.data(), 48, 32, host.result.data()), 0);
    EXPECT_NE(out, before);
    // Without the unprocessed image: fine unless a layer blends with it.
    EXPECT_EQ(m.CalcEffects(out.data(), 48, 32, nullptr), 0);
    m.tBeginSession(63);
    Paint(m.Masks().GetBuffer(CSePa_MaskDescription(eMT_STANDARD, 0)), 65535);
    m.EndSession();
    // Standard mask 0 blends with the unprocessed image, so without that image the step reports -2
    // and does not render with a null pointer.
    EXPECT_EQ(m.CalcEffects(out.data(), 48, 32, nullptr), -2);
}

// ---- project data ---------------------------------------------------------------------------------

struct Project {
    QTemporaryDir dir{TestSupport::testHome() + QStringLiteral("/sp-XXXXXX")};
    QString Folder() const { return dir.path() + QStringLiteral("/SelectivePainter"); }
    QString Ini() const { return Folder() + QStringLiteral("/SelectivePainter.ini"); }
};

TEST_F(SPModel, ProjectRoundTripAndSecondSave)
{
    Project pr;
    {
        CSelectivePainterModel m(&host);
        m.tBeginSession(63);
        Paint(m.Masks().GetBuffer(kStd3), 1234);
        Paint(m.Masks().GetBuffer(kCom0), 2345);
        m.Masks().GetBuffer(kStd3).GetParam()->fIntensityRel = 0.25f;
        // The tests that expect paint values in the ini file set this flag on the record before
        // saving.
        m.GetPaintParam(kStd3)->m_bBrushSizeRangeValid = true;
        m.GetPaintParam(kStd3)->m_Values.m_fOpacityRel = 0.3f;
        TSePa_ImageBuffer &img = m.Images().GetImage(0);
        std::fill_n(img.Data(), img.ValueCount(), std::uint16_t(777));
        img.GetParam()->bOccupied = true;
        m.EndSession();
        m.SaveProject(nullptr, pr.dir.path());
        ASSERT_TRUE(m.LastError().isEmpty()) << qPrintable(m.LastError());
        EXPECT_TRUE(QFile::exists(pr.Folder() + "/StandardMask03.dat"));
        EXPECT_TRUE(QFile::exists(pr.Folder() + "/CompositeMask00.dat"));
        EXPECT_TRUE(QFile::exists(pr.Folder() + "/CompositeImage00.dat"));
        // A file the painter did not write stays.
        QFile other(pr.Folder() + "/notes.txt");
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.close();
        // Clearing a mask and saving again removes its data file.
        m.tBeginSession(63);
        // Clearing acts on the selected mask, so kCom0 has to be selected in a new session first.
        // The second save then must remove the file left by the first one, or a later load would
        // find data for a mask that no longer has any.
        m.Masks().OnSelectMask(kCom0);
        m.Masks().ClearSelectedMask();
        m.EndSession();
        m.SaveProject(nullptr, pr.dir.path());
        EXPECT_FALSE(QFile::exists(pr.Folder() + "/CompositeMask00.dat"));
        EXPECT_TRUE(QFile::exists(pr.Folder() + "/notes.txt"));
    }
    CSelectivePainterModel m(&host);
    m.LoadProject(nullptr, pr.dir.path());
    ASSERT_TRUE(m.LastError().isEmpty()) << qPrintable(m.LastError());
    EXPECT_EQ(m.Masks().GetSize(), QSize(48, 32));
    EXPECT_EQ(m.Masks().GetBuffer(kStd3).Data()[100], 1234);
    EXPECT_FLOAT_EQ(m.Masks().GetBuffer(kStd3).GetParam()->fIntensityRel, 0.25f);
    EXPECT_EQ(m.Images().GetImage(0).Data()[5], 777);
    EXPECT_FLOAT_EQ(m.GetPaintParam(kStd3)->m_Values.m_fOpacityRel, 0.3f);
    // Loading alone, with no session begun, has to fill the record that the chain renders from,
    // with its size and the pointer to each active mask.
    EXPECT_EQ(m.Painter().GetEffectParams().maskWidth, 48);
    EXPECT_NE(m.Painter().GetEffectParams().stdMask[3], nullptr);
}

TEST_F(SPModel, SaveWithoutMasksWritesOnlyListsAndPaint)
{
    Project pr;
    CSelectivePainterModel m(&host);
    m.GetPaintParam(kStd3)->m_bBrushSizeRangeValid = true;
    m.SaveProject(nullptr, pr.dir.path());
    QSettings s(pr.Ini(), QSettings::IniFormat);
    // Without a session no masks exist, so no resolution may be written: a size in the file would
    // promise masks that were never saved. The sub-type order and the paint values do not depend
    // on masks and are still stored.
    EXPECT_FALSE(s.contains("MaskResolution"));
    EXPECT_FALSE(s.contains("CompositeImageResolution"));
    EXPECT_TRUE(s.contains("SubTypes/Order_Composite"));
    EXPECT_TRUE(s.contains("PaintParam_Standard_03/m_fOpacityRel"));
    EXPECT_FALSE(s.contains("Mask_Standard_03/bOccupied"));
}

TEST_F(SPModel, OlderListTypeNamesReadBack)
{
    CSelectivePainterModel m(&host);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        // Builds a QVariant by hand as the old stream format lays it out: a type number, the type
        // name as text, then the element count 3 and the elements 2, 0, 1. The spaces inside the
        // name are the point, since Qt has to know that spelling as a type before the read below.
        out << qint32(127) << "QVector< unsigned int >";
        out << quint32(3) << quint32(2) << quint32(0) << quint32(1);
    }
    QDataStream in(bytes);
    // Reader and writer need the same stream version, because the layout of a QVariant depends on
    // it.
    in.setVersion(QDataStream::Qt_4_0);
    QVariant v;
    in >> v;
    ASSERT_TRUE(v.isValid());
    EXPECT_EQ(v.value<QVector<unsigned int>>(), (QVector<unsigned int>{2, 0, 1}));
}

// The dialog paints on the full-size image, while a project is saved and
// loaded beside the half-size preview (and the other way round): masks and
// pictures of the image's proportions load at their own size with their
// pixels; the chain's record then names them.
TEST_F(SPModel, MasksOfAnotherSizeOfTheSameImageLoad)
{
    // Double size, half size, and one that is off by rounding: 97 / 65 is about 1.492 against 1.5
    // for the 48 x 32 image, so the proportions are compared with some leeway. The table of bad
    // files below has 40 x 32, a ratio of 1.25, which is refused.
    for (const QSize &saved : {QSize(96, 64), QSize(24, 16), QSize(97, 65)}) {
        SCOPED_TRACE(saved.width());
        Project pr;
        host.SetImage(saved.width(), saved.height());
        {
            CSelectivePainterModel m(&host);
            m.tBeginSession(63);
            Paint(m.Masks().GetBuffer(kStd3), 1234);
            m.Images().GetImage(0).GetParam()->bOccupied = true;
            std::fill_n(m.Images().GetImage(0).Data(), m.Images().GetImage(0).ValueCount(), std::uint16_t(777));
            m.EndSession();
            m.SaveProject(nullptr, pr.dir.path());
            ASSERT_TRUE(m.LastError().isEmpty());
        }
        host.SetImage(48, 32);
        CSelectivePainterModel m(&host);
        m.LoadProject(nullptr, pr.dir.path());
        EXPECT_TRUE(m.LastError().isEmpty()) << qPrintable(m.LastError());
        EXPECT_EQ(errorBoxes, 0);
        ASSERT_TRUE(m.Masks().IsCreated());
        EXPECT_EQ(m.Masks().GetSize(), saved);
        TSePa_MaskBuffer &b = m.Masks().GetBuffer(kStd3);
        EXPECT_TRUE(b.GetParam()->bActive);
        // The last pixel is checked, index 96 * 64 - 1 = 6143 for the first size, to show that the
        // mask was read to its end at its own size and not cut to the preview's.
        EXPECT_EQ(b.Data()[std::size_t(saved.width()) * saved.height() - 1], 1234);
        EXPECT_EQ(m.Images().GetSize(), saved);
        EXPECT_EQ(m.Images().GetImage(0).Data()[5], 777);
        EXPECT_EQ(m.Painter().GetEffectParams().maskWidth, saved.width());
        // The chain renders them onto the preview size.
        std::vector<std::uint16_t> img = host.post;
        EXPECT_EQ(m.CalcEffects(img.data(), host.w, host.h, host.result.data()), 0);
    }
}

// One table of hostile project files: each ends in a clear error (the
// painter cleared, a message shown) or a default; none crashes.
TEST_F(SPModel, BadProjectFiles)
{
    // One way to spoil a valid project. The edit gets the open ini file and the folder, error says
    // whether loading must fail, and check may be empty when the general checks in the loop are
    // enough.
    struct Case {
        const char *name;
        std::function<void(QSettings &, const QString &folder)> edit;
        bool error;
        std::function<void(CSelectivePainterModel &)> check;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero or negative resolution counts as a project without masks and loads quietly, while a
    // size that is too large, has other proportions or is no size at all is an error. Bad single
    // values fall back to defaults and do not fail the load.
    const Case cases[] = {
        {"huge resolution", [](QSettings &s, const QString &) { s.setValue("MaskResolution", QSize(2000000, 2000000)); },
         true, nullptr},
        {"other image size", [](QSettings &s, const QString &) { s.setValue("MaskResolution", QSize(40, 32)); }, true,
         nullptr},
        {"zero resolution", [](QSettings &s, const QString &) { s.setValue("MaskResolution", QSize(0, 0)); }, false,
         [](CSelectivePainterModel &m) { EXPECT_FALSE(m.Masks().IsCreated()); }},
        {"negative resolution", [](QSettings &s, const QString &) { s.setValue("MaskResolution", QSize(-48, 32)); },
         false, [](CSelectivePainterModel &m) { EXPECT_FALSE(m.Masks().IsCreated()); }},
        {"text as resolution", [](QSettings &s, const QString &) { s.setValue("MaskResolution", "48x32"); }, true,
         nullptr},
        {"text in a number",
         [](QSettings &s, const QString &) { s.setValue("Mask_Standard_10/iLayerFX", "lots"); }, false,
         [](CSelectivePainterModel &m) { EXPECT_EQ(m.Masks().GetBuffer(kStd10).GetParam()->iLayerFX, 0); }},
        {"NaN intensity",
         [nan](QSettings &s, const QString &) { s.setValue("Mask_Standard_03/fIntensityRel", nan); }, false,
         [](CSelectivePainterModel &m) {
             // The check asks just for a finite number. A NaN let through would spread into each
             // pixel the intensity is multiplied with.
             EXPECT_TRUE(std::isfinite(m.Masks().GetBuffer(kStd3).GetParam()->fIntensityRel));
         }},
        {"short data file",
         [](QSettings &, const QString &f) {
             QFile d(f + "/StandardMask03.dat");
             ASSERT_TRUE(d.open(QIODevice::ReadWrite));
             ASSERT_TRUE(d.resize(d.size() / 2));
         },
         true, nullptr},
        {"missing data file", [](QSettings &, const QString &f) { QFile::remove(f + "/StandardMask03.dat"); }, true,
         nullptr},
        {"order list not a permutation",
         [](QSettings &s, const QString &) {
             // The list has the right length but names 0 twice and never 7, so a length check
             // alone would let it pass and one mask would be drawn twice.
             s.setValue("SubTypes/Order_Composite", QVariant::fromValue(QVector<unsigned int>{0, 0, 1, 2, 3, 4, 5, 6}));
         },
         false,
         [](CSelectivePainterModel &m) {
             EXPECT_EQ(m.GetOrder(eMT_COMPOSITE), (QVector<unsigned int>{0, 1, 2, 3, 4, 5, 6, 7}));
         }},
        {"order list too short",
         [](QSettings &s, const QString &) {
             // This one is a proper permutation, but of two entries and not eight. Both bad lists
             // are replaced as a whole by the default order.
             s.setValue("SubTypes/Order_Composite", QVariant::fromValue(QVector<unsigned int>{1, 0}));
         },
         false,
         [](CSelectivePainterModel &m) {
             EXPECT_EQ(m.GetOrder(eMT_COMPOSITE), (QVector<unsigned int>{0, 1, 2, 3, 4, 5, 6, 7}));
         }},
        {"layer FX outside the blend list",
         [](QSettings &s, const QString &) { s.setValue("Mask_Composite_00/iLayerFX", 99999); }, false,
         [](CSelectivePainterModel &m) {
             // The saved project painted kStd3 alone, so the composite mask is switched on here to
             // have its layer taken into the record.
             m.Masks().GetBuffer(kCom0).GetParam()->bActive = true;
             // The dialog's rows in slot order.
             m.SetSubTypeMapper(&m, [](int, int row) { return row; });
             // The mapper has to be set before this call, which uses it to place the layers.
             // Mapping each row to itself puts composite mask 0 into slot 0, where the blend
             // number 99999 must have become 0.
             m.Painter().PrepareData(false);
             EXPECT_EQ(m.Painter().GetEffectParams().comLayerFX[0], 0);
         }},
        {"version 3", [](QSettings &s, const QString &) { s.setValue("VersionMajor", 3); }, false,
         [](CSelectivePainterModel &m) { EXPECT_FALSE(m.Masks().IsCreated()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils a project of its own that was saved correctly, so exactly one thing is
        // wrong when it is loaded.
        Project pr;
        {
            CSelectivePainterModel m(&host);
            m.tBeginSession(63);
            Paint(m.Masks().GetBuffer(kStd3), 1234);
            m.EndSession();
            m.SaveProject(nullptr, pr.dir.path());
            ASSERT_TRUE(m.LastError().isEmpty());
        }
        {
            // The inner block matters: QSettings writes its changes to disk at the latest when it
            // is destroyed, and that has to happen before LoadProject reads the file.
            QSettings s(pr.Ini(), QSettings::IniFormat);
            c.edit(s, pr.Folder());
        }
        errorBoxes = 0;
        CSelectivePainterModel m(&host);
        m.LoadProject(nullptr, pr.dir.path());
        EXPECT_EQ(!m.LastError().isEmpty(), c.error) << qPrintable(m.LastError());
        // Exactly one message per failed load, and none when a default was used. The counter
        // belongs to the fixture and is set back for each case.
        EXPECT_EQ(errorBoxes, c.error ? 1 : 0);
        if (c.error) {
            EXPECT_FALSE(m.Masks().IsCreated());
            EXPECT_EQ(m.Painter().GetEffectParams().maskWidth, 0);
        }
        if (c.check)
            c.check(m);
    }
    // Texture quality is capped when read.
    QTemporaryDir d(TestSupport::testHome() + "/tq-XXXXXX");
    QSettings s(d.path() + "/t.ini", QSettings::IniFormat);
    s.setValue("Type_Texture_00/iTXT_TextureQuality", 99);
    s.setValue("Type_Texture_00/iTXT_TextureIdx", 5000);
    SSePa_MaskParam p;
    // Kind and index choose the group that LoadData reads, here Type_Texture_00, so they are set
    // first. The quality 99 is cut to the top value 2, while the unknown texture 5000 becomes -1,
    // since cutting it would select some other texture.
    p.iKind = 3;
    p.iIdx = 0;
    p.LoadData(&s, nullptr);
    EXPECT_EQ(p.iTXT_TextureQuality, 2);
    EXPECT_EQ(p.iTXT_TextureIdx, -1);
}

TEST_F(SPModel, VersionOneKeepsLayerValuesInTypeGroup)
{
    Project pr;
    // The ini file is written by hand and not by SaveProject, so the painter's folder has to be
    // made first.
    ASSERT_TRUE(QDir(pr.dir.path()).mkdir("SelectivePainter"));
    {
        QSettings s(pr.Ini(), QSettings::IniFormat);
        s.setValue("VersionMajor", 1);
        s.setValue("VersionMinor", 3);
        s.setValue("MaskResolution", QSize(48, 32));
        // The mask is not occupied, so the load needs no data file, and none exists here.
        s.setValue("Mask_Standard_03/bOccupied", false);
        // For version 1 the active flag and the intensity of a standard mask are read from its
        // Type group. The colour filter value below sits in a Mask group and must be found too,
        // with id 402 stored as index 02.
        s.setValue("Type_Standard_03/bActive", true);
        s.setValue("Type_Standard_03/fIntensityRel", 0.4f);
        s.setValue("Mask_Colorfilter_02/bActive", true);
    }
    CSelectivePainterModel m(&host);
    m.LoadProject(nullptr, pr.dir.path());
    ASSERT_TRUE(m.LastError().isEmpty()) << qPrintable(m.LastError());
    EXPECT_TRUE(m.Masks().GetBuffer(kStd3).GetParam()->bActive);
    EXPECT_FLOAT_EQ(m.Masks().GetBuffer(kStd3).GetParam()->fIntensityRel, 0.4f);
    EXPECT_FALSE(m.Masks().GetParam(kStd3).bSTD_SmartMode); // missing key reads false
    EXPECT_TRUE(m.Masks().GetBuffer(CSePa_MaskDescription(eMT_COLORFILTER, 402)).GetParam()->bActive);
}

TEST_F(SPModel, RawDataFileOfWrongLengthIsRefusedBeforeReading)
{
    const int compression = MP_UI_GetProjectDataCompression();
    // Uncompressed data has a length known from the mask size, which allows the check before
    // reading. The setting is global, so the old value is kept and put back once the load is done.
    MP_UI_SetProjectDataCompression(0);
    Project pr;
    {
        CSelectivePainterModel m(&host);
        m.tBeginSession(63);
        Paint(m.Masks().GetBuffer(kStd3), 1234);
        m.EndSession();
        m.SaveProject(nullptr, pr.dir.path());
    }
    QFile last(pr.Folder() + "/StandardMask03.dat");
    ASSERT_TRUE(last.open(QIODevice::Append));
    // With a byte too many, a plain read of the expected amount would still succeed, so just a
    // comparison of the length notices it. The exact message is compared below to rule out a
    // failure for some other reason.
    last.write("x", 1); // one byte too many
    last.close();
    CSelectivePainterModel m(&host);
    m.LoadProject(nullptr, pr.dir.path());
    MP_UI_SetProjectDataCompression(compression);
    EXPECT_EQ(m.LastError(), QStringLiteral("A data file of the selective painter has the wrong length."));
    EXPECT_FALSE(m.Masks().IsCreated());
}

TEST_F(SPModel, LinkedFolderIsRefused)
{
    Project pr, elsewhere;
    // Puts a link to another directory where the painter's folder belongs. Following it would
    // write and delete files outside the project, so saving must fail and leave the target without
    // files, and loading must fail as well.
    ASSERT_TRUE(QFile::link(elsewhere.dir.path(), pr.Folder()));
    CSelectivePainterModel m(&host);
    m.tBeginSession(63);
    Paint(m.Masks().GetBuffer(kStd3), 1);
    m.EndSession();
    m.SaveProject(nullptr, pr.dir.path());
    EXPECT_FALSE(m.LastError().isEmpty());
    EXPECT_TRUE(QDir(elsewhere.dir.path()).entryList(QDir::Files).isEmpty());
    m.LoadProject(nullptr, pr.dir.path());
    EXPECT_FALSE(m.LastError().isEmpty());
}

TEST_F(SPModel, PaintRecordsStartWithTheirMasksDefaults)
{
    CSelectivePainterModel m(&host);
    struct Case {
        CSePa_MaskDescription mask;
        float size, opacity, edge, softness, tolerance;
    };
    const Case cases[] = {
        {kStd3, 0.4950505f, 0.5f, 0.5f, 0.5f, 0.5f},
        {CSePa_MaskDescription(eMT_STANDARD, 12), 0.14151515f, 0.75f, 0.0f, 0.5f, 0.505f}, // red eyes
        {CSePa_MaskDescription(eMT_STANDARD, 13), 0.74757576f, 0.5f, 0.65f, 1.0f, 0.5f},  // beauty
        {kCom0, 1.0f, 1.0f, 0.5f, 0.75f, 0.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask.m_iSubType);
        CSePa_PaintParam *pp = m.GetPaintParam(c.mask);
        ASSERT_NE(pp, nullptr);
        // Changed values go back to the mask's own defaults on a reset.
        pp->m_Values.m_fOpacityRel = 0.1f;
        pp->m_Values.m_bRayCastEnabled = true;
        m.Clear();
        // The record is fetched again after Clear, so the checks do not depend on the old pointer
        // still being the one in use.
        pp = m.GetPaintParam(c.mask);
        const SSePa_PaintValues &v = pp->m_Values;
        EXPECT_FALSE(v.m_bRayCastEnabled);
        EXPECT_FALSE(v.m_bPickLuminanceEnabled);
        EXPECT_FLOAT_EQ(v.m_fBrushSizeRel, c.size);
        EXPECT_FLOAT_EQ(v.m_fOpacityRel, c.opacity);
        EXPECT_FLOAT_EQ(v.m_fEdgeDetectRel, c.edge);
        EXPECT_FLOAT_EQ(v.m_fSoftnessRel, c.softness);
        EXPECT_FLOAT_EQ(v.m_fToleranceRel, c.tolerance);
    }
}

} // namespace sp_model_test
