// Crop rectangles, the crop record, subtitle painting and the crop, subtitle
// and scale steps of the save path.
#include "tests/model/export/ExportTestSupport.h"
#include "model/export/CropSubtitle.h"
#include "model/export/SCropData.h"

#include "model/CExposureSeries.h"
#include "engine/settings/MP_limits.h"
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace cropsubtitletest {

using namespace exporttest;

// The first five values are inputs, with the edges as fractions in the order left, top, right,
// bottom. The expected pixels at the end come in another order, left, right, top, bottom, which
// matches the output arguments of CalcCropRect.
struct SCropCase {
    float l, t, r, b, aspect;
    int width, height;
    int left, right, top, bottom;
};

TEST(CropRect, Table)
{
    // An aspect shrinks one side around the crop's centre. With 1.5 on 4000x3000 the height is
    // 4000 / 1.5 = 2666.67, centred on 1500, so the edges 166.67 and 2833.33 are cut to 166 and
    // 2833. 1.0005 gives exactly 3000 rows, so a value that near to 1 counts as square, while -1
    // and 0 set no aspect. Edges outside 0 to 1 are clamped, and a zero-width crop still gets one
    // column.
    const SCropCase cases[] = {
        {0, 0, 1, 1, -1, 4000, 3000, 0, 4000, 0, 3000},
        {0, 0, 1, 1, 1.0f, 4000, 3000, 500, 3500, 0, 3000},
        {0, 0, 1, 1, 1.0005f, 3000, 4000, 0, 3000, 500, 3500},
        {0, 0, 1, 1, 1.5f, 4000, 3000, 0, 4000, 166, 2833},
        {0, 0, 1, 1, 1.5f, 3000, 3000, 0, 3000, 500, 2500},
        {-0.1f, 0, 1.2f, 1, -1, 4000, 3000, 0, 4000, 0, 3000},
        {0, 0, 0, 1, 0, 4000, 3000, 0, 1, 0, 3000},
        {0.25f, 0.5f, 0.75f, 1, -1, 100, 80, 25, 75, 40, 80},
        {0.9f, 0, 0.1f, 1, -1, 100, 80, 90, 10, 0, 80}, // edges in the wrong order
        {0, 0, 1, 1, 2.0f, 1, 1, 0, 1, 0, 0}, // shrinks to nothing: no crop
    };
    for (const SCropCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " aspect " << c.aspect << " edges " << c.l
                                        << "," << c.t << "," << c.r << "," << c.b);
        SCropData d;
        d.m_sRelativeCrop.Set(c.l, c.t, c.r, c.b);
        d.m_fAspect = c.aspect;
        int left = -9, right = -9, top = -9, bottom = -9, cw = -9, ch = -9;
        const int result = CalcCropRect(d, c.width, c.height, &left, &right, &top, &bottom, &cw, &ch);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_EQ(cw, c.right - c.left);
        EXPECT_EQ(ch, c.bottom - c.top);
        // The return value is the crop height, so 0 means no crop. It says nothing about the
        // width: the row with swapped edges returns 80 although its width is 10 - 90 = -80.
        EXPECT_EQ(result, ch);
        EXPECT_EQ(CalcCropRect(d, c.width, c.height, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), result);
    }
}

TEST(CropData, ResetKeepsTheImageFactorsAndCopiesAreIndependent)
{
    SCropData d;
    EXPECT_EQ(d.m_fAspect, -1.0f);
    EXPECT_EQ(d.m_strFontFamily, QStringLiteral("Arial"));
    EXPECT_TRUE(d.m_bTextBottom);
    EXPECT_EQ(d.m_iTextSize, 1);
    EXPECT_EQ(d.m_sRelativeCrop.p2.x.GetValue(), 1.0f);
    d.m_AspectRatio.m_fImageX = 1.5f;
    d.m_AspectRatio.m_eRatio = CAspectRatio::ERatios(9);
    d.m_AspectRatio.m_fCustomA = 15.0f;
    d.strText = QStringLiteral("Title");
    d.m_iScaledWidth = 800;
    d.Reset();
    EXPECT_EQ(d.m_AspectRatio.m_fImageX, 1.5f);
    EXPECT_EQ(d.m_AspectRatio.m_eRatio, CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(d.m_AspectRatio.m_fCustomA, 1.0f);
    EXPECT_TRUE(d.strText.isEmpty());
    EXPECT_EQ(d.m_iScaledWidth, -1);

    d.strText = QStringLiteral("one");
    SCropData copy;
    copy = d;
    copy.strText = QStringLiteral("two");
    EXPECT_EQ(d.strText, QStringLiteral("one"));
    SCropWindowResult r;
    EXPECT_EQ(r.m_eResult, 1);
}

TEST(SubtitleRules, PaintSizeAndBoxMargin)
{
    // The factor doubles until the paint size fits two limits. One is on the sides: 32767 passes
    // and 32768 doesn't. The other is on the area: 20000x30000 has short enough sides but is still
    // halved. That is why 100000x100000 needs 8, since 4 would leave 25000x25000, or 625 million
    // pixels, more than the 600 million refused in the second row.
    const int sizes[][5] = {
        // cw, ch, factor, pw, ph
        {40000, 1000, 2, 20000, 500},
        {20000, 30000, 2, 10000, 15000},
        {3000, 2000, 1, 3000, 2000},
        {32767, 16384, 1, 32767, 16384},
        {32768, 1, 2, 16384, 1}, // the halved 1 is raised back to 1
        {100000, 100000, 8, 12500, 12500},
    };
    for (const auto &s : sizes) {
        int pw = 0, ph = 0;
        EXPECT_EQ(CalcSubtitlePaintSize(s[0], s[1], &pw, &ph), s[2]) << s[0] << "x" << s[1];
        EXPECT_EQ(pw, s[3]);
        EXPECT_EQ(ph, s[4]);
    }
    // The margin has a floor of 2, as inputs 0 and 2 show, and it grows more slowly than the
    // input: ten times 60 gives 40, not 70.
    const int margins[][2] = {{59, 7}, {60, 7}, {2, 2}, {0, 2}, {600, 40}};
    for (const auto &m : margins)
        EXPECT_EQ(SubtitleBoxMargin(m[0]), m[1]) << m[0];
}

// The rows of an image that hold any non-black pixel.
QPair<int, int> paintedRows(const QImage &image)
{
    // -1 for both rows means that nothing was painted, and callers test first for that. The mask
    // drops the alpha byte, which is set in an opaque black pixel and would make it count as
    // painted.
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST(SubtitlePainting, TextSitsInsideTheMarginAtTheChosenEdge)
{
    SCropData d;
    d.strText = QStringLiteral("Hxg");
    QImage image(300, 200, QImage::Format_RGB32);
    for (bool bottom : {true, false}) {
        d.m_bTextBottom = bottom;
        image.fill(Qt::black);
        {
            QPainter p(&image);
            PaintCropSubtitleOnDevice(&p, &d);
        }
        const QPair<int, int> rows = paintedRows(image);
        ASSERT_GE(rows.first, 0);
        // margin = 200 / 20 = 10 pixels from the edge the text keeps to.
        if (bottom) {
            EXPECT_LE(rows.second, 200 - 10);
            EXPECT_GT(rows.first, 100);
        } else {
            EXPECT_GE(rows.first, 10);
            EXPECT_LT(rows.second, 100);
        }
    }
    // Larger sizes paint taller text.
    int heights[3];
    // Sizes 0, 1 and 2 are the valid ones; the next test uses -1 and 3, the nearest values that
    // draw nothing.
    for (int size = 0; size < 3; ++size) {
        d.m_iTextSize = size;
        image.fill(Qt::black);
        QPainter p(&image);
        PaintCropSubtitleOnDevice(&p, &d);
        p.end();
        const QPair<int, int> rows = paintedRows(image);
        heights[size] = rows.second - rows.first;
    }
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LT(heights[1], heights[2]);
}

TEST(SubtitlePainting, NothingIsDrawnForEmptyTextBadSizesOrDegenerateRects)
{
    QImage image(120, 80, QImage::Format_RGB32);
    SCropData d;
    d.m_bTextBackground = true;
    // Paints onto a black image and tells whether any pixel changed. It also checks that the
    // painter comes back with its composition mode and transform as they were, which has to hold
    // when nothing is drawn too.
    const auto drawn = [&](const SCropData &data, bool box) {
        image.fill(Qt::black);
        QPainter p(&image);
        Helper::SBoundedRect rect;
        rect.p1.x.SetBounds(0, 120);
        rect.p2.x.SetBounds(0, 120);
        rect.p1.y.SetBounds(0, 80);
        rect.p2.y.SetBounds(0, 80);
        rect.Set(0, 0, 120, 80);
        const QTransform before = p.transform();
        PaintCropSubtitle(&p, rect, data, box);
        EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_SourceOver);
        EXPECT_EQ(p.transform(), before);
        p.end();
        return paintedRows(image).first >= 0;
    };
    EXPECT_FALSE(drawn(d, true)); // empty text: no box either
    d.strText = QStringLiteral("Sub");
    EXPECT_TRUE(drawn(d, false));
    EXPECT_TRUE(drawn(d, true));
    d.m_iTextSize = 3;
    EXPECT_FALSE(drawn(d, true));
    d.m_iTextSize = -1;
    EXPECT_FALSE(drawn(d, false));
    d.m_iTextSize = 1;
    QImage empty;
    // The image is declared before the painter because a paint device has to outlive its painter.
    // The call below passes if it simply returns.
    QPainter none(&empty); // inactive painter on a null device
    PaintCropSubtitleOnDevice(&none, &d);
}

class CropRender : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        ASSERT_TRUE(dir.isValid());
        saver.SetReporter(&reporter);
        picture.assign(std::size_t(W) * H * 3, 0);
        // All three channels of a pixel hold the same value, from 20000 to 24999, rising by one
        // per pixel and starting over after 5000. Neighbours differ, so a crop shifted by one
        // pixel is caught.
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = std::uint16_t(20000 + (i / 3) % 5000);
    }
    // Saves the picture with the given crop record and loads the written file again. The result
    // code stays in last, and a failed save gives a null pointer. The caller releases a returned
    // bitmap with FreeImage_Unload.
    FIBITMAP *render(const SCropData &d, const char *name = "crop.tiff")
    {
        const QString target = dir.path() + QLatin1Char('/') + QLatin1String(name);
        last = saver.RenderResultForSave(target, picture.data(), 100, true, nullptr, W, H, QString(), &d);
        return last == ESaveResult::eSaved ? load(target) : nullptr;
    }
    static constexpr int W = 200, H = 120;
    QTemporaryDir dir;
    std::vector<std::uint16_t> picture;
    CRecordingReporter reporter;
    CResultSaver saver;
    ESaveResult last = ESaveResult::eSaved;
};

TEST_F(CropRender, ACropWithoutTextIsAPlainCopyOfTheRectangle)
{
    SCropData d;
    d.m_bCropUsed = true;
    d.m_sRelativeCrop.Set(0.25f, 0.5f, 0.75f, 1.0f);
    FIBITMAP *b = render(d);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(FreeImage_GetWidth(b), 100u);
    ASSERT_EQ(FreeImage_GetHeight(b), 60u);
    for (int y = 0; y < 60; y += 7)
        for (int x = 0; x < 100; x += 9) {
            double px[3];
            pixelAt(b, x, y, px);
            // The crop starts at column 0.25 * 200 = 50 and row 0.5 * 120 = 60, so saved pixel (0,
            // 0) is picture pixel (50, 60). The values must match exactly, with all 16 bits kept.
            const std::size_t src = (std::size_t(y + 60) * W + std::size_t(x + 50)) * 3;
            EXPECT_EQ(px[0], picture[src]);
            EXPECT_EQ(px[2], picture[src + 2]);
        }
    FreeImage_Unload(b);
}

TEST_F(CropRender, TargetSizeRules)
{
    struct {
        float right;
        int sw, sh;
        unsigned ew, eh;
    } cases[] = {
        {1.0f, 100, 60, 100, 60}, // scaled
        {1.0f, 1200, 0, 200, 120}, // one side missing: no scaling
        {0.5f, 100, 120, 100, 120}, // equal to the crop: no scaling
        {0.0f, 50, 30, 50, 30},   // no usable crop (left beyond right), target size still applies
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sw);
        SCropData d;
        // A right edge of 0 in the table stands for the swapped edges 0.9 and 0.1. CalcCropRect
        // returns a positive height for such a rectangle, so the height alone doesn't make a crop
        // usable; here the whole picture is scaled to 50x30.
        d.m_sRelativeCrop.Set(c.right == 0.0f ? 0.9f : 0.0f, 0.0f, c.right == 0.0f ? 0.1f : c.right, 1.0f);
        d.m_iScaledWidth = c.sw;
        d.m_iScaledHeight = c.sh;
        FIBITMAP *b = render(d);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), c.ew);
        EXPECT_EQ(FreeImage_GetHeight(b), c.eh);
        FreeImage_Unload(b);
    }
}

TEST_F(CropRender, AFailedScaleIsReportedAndWritesNothing)
{
    SCropData d;
    d.m_iScaledWidth = 40000; // beyond any side the program writes
    d.m_iScaledHeight = 10;
    EXPECT_EQ(render(d, "big.tif"), nullptr);
    EXPECT_EQ(last, ESaveResult::eScaleFailed);
    EXPECT_TRUE(reporter.HasError());
    EXPECT_FALSE(reporter.Succeeded());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/big.tif")));
}

TEST_F(CropRender, ASubtitleBlendsLightMarksOverTheDarkenedPicture)
{
    SCropData d;
    d.m_sRelativeCrop.Set(0.0f, 0.0f, 1.0f, 1.0f);
    d.strText = QStringLiteral("HHHH");
    d.m_iTextSize = 2;
    d.m_bTextBackground = true;
    // The painter of the crop window, recorded: white text where it wants it.
    int painterCalls = 0;
    QSize paintedSize;
    // This painter replaces the real one and refers to locals of the test, so it must not be
    // called after the test body ends. Its bar puts marks at known places, independent of fonts.
    saver.SetSubtitlePainter([&](QPainter *p, const SCropData *data) {
        ++painterCalls;
        paintedSize = QSize(p->device()->width(), p->device()->height());
        EXPECT_EQ(data->strText, QStringLiteral("HHHH"));
        p->fillRect(QRect(60, 90, 80, 10), Qt::white); // x 60..139, y 90..99
    });
    FIBITMAP *b = render(d);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(painterCalls, 1);
    EXPECT_EQ(paintedSize, QSize(W, H));
    double px[3];
    // Inside the marks: (copy * 76 + 65535 * 180) >> 8, the copy darkened.
    pixelAt(b, 100, 95, px);
    // Pixel (100, 95) is number 19100, so orig is 20000 + 4100 = 24100. The blended value must lie
    // above 46079, the result for a black copy, and at most at 53233, the result for a copy not
    // darkened at all. The strength of the darkening is left open.
    const unsigned orig = picture[(std::size_t(95) * W + 100) * 3];
    EXPECT_GT(px[0], double((0u * 76u + 65535u * 180u) >> 8));
    EXPECT_LE(px[0], double((orig * 76u + 65535u * 180u) >> 8));
    // Inside the box next to the marks: darker than before.
    pixelAt(b, 100, 88, px);
    EXPECT_LT(px[0], double(picture[(std::size_t(88) * W + 100) * 3]));
    // Far from the text: unchanged.
    pixelAt(b, 10, 10, px);
    EXPECT_EQ(px[0], double(picture[(std::size_t(10) * W + 10) * 3]));
    // The box stays inside the crop: the last row and column are untouched.
    pixelAt(b, W - 1, H - 1, px);
    EXPECT_EQ(px[0], double(picture[(std::size_t(H - 1) * W + W - 1) * 3]));
    FreeImage_Unload(b);

    // Text painted in pure black leaves no marks: a plain copy.
    saver.SetSubtitlePainter([](QPainter *p, const SCropData *) { p->fillRect(QRect(60, 90, 80, 10), Qt::black); });
    b = render(d);
    ASSERT_NE(b, nullptr);
    // m_bTextBackground is still set and the text isn't empty, so this also shows that the box
    // depends on marks being found. Column 100 crosses the painted bar at rows 90 and 95.
    for (int y = 0; y < H; y += 5) {
        pixelAt(b, 100, y, px);
        EXPECT_EQ(px[0], double(picture[(std::size_t(y) * W + 100) * 3])) << y;
    }
    FreeImage_Unload(b);
}

TEST_F(CropRender, TheRealSubtitleIsBurntIntoTheSavedPicture)
{
    SCropData d;
    d.strText = QStringLiteral("Verdane");
    FIBITMAP *b = render(d);
    ASSERT_NE(b, nullptr);
    int brighter = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double px[3];
            pixelAt(b, x, y, px);
            // The picture itself stops at 24999, so a value above 40000 can only be text. The low
            // count asked for below leaves room for whichever font is used.
            if (px[0] > 40000)
                ++brighter;
        }
    EXPECT_GT(brighter, 20);
    FreeImage_Unload(b);
}

} // namespace cropsubtitletest
} // namespace

namespace {
namespace cropsettingstest {

TEST(CropSettings, WhichSettingsAreHandedToTheSaveAndTheSeriesSize)
{
    SCropData d;
    EXPECT_FALSE(CropSettingsApply(d));
    d.strText = QStringLiteral("only a caption");
    EXPECT_TRUE(CropSettingsApply(d));
    d.strText.clear();
    d.m_bScaled = true;
    EXPECT_TRUE(CropSettingsApply(d));
    d.m_bScaled = false;
    d.m_bCropUsed = true;
    EXPECT_TRUE(CropSettingsApply(d));

    CExposureSeries series;
    series.m_iWidth = 4000;
    series.m_iHeight = 3000;
    d.m_fAspect = 1.5f;
    int cw = 0, ch = 0;
    CalcCropSize(d, &series, &cw, &ch);
    EXPECT_EQ(cw, 4000);
    // The same size and aspect as in the table of crop rectangles: 2833 - 166 = 2667 rows, not the
    // 2666 that truncating 4000 / 1.5 would give.
    EXPECT_EQ(ch, 2667);
    // Without a series there is no size to work from, so cw has to keep the caller's value.
    cw = ch = -5;
    CalcCropSize(d, nullptr, &cw, &ch);
    EXPECT_EQ(cw, -5);
}

} // namespace cropsettingstest
} // namespace
