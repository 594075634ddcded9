// Post-processed preview arrays: allocation and reuse, fitting to the
// source's aspect, copy versus scaling, independence of the two slots, and
// the border colour that goes with the pixmap.
#include "tests/postprocessing/PostProcessingTestSupport.h"

#include <QImage>

namespace {
namespace preview_buffer_test {

// Fills the preview array through scalePreviewBuffer and reads it back by address, size and
// content, so that reuse, refusal and fitting can each be told apart. The array holds three 16-bit
// values per pixel, and a trailing true selects the second slot. Pixmaps are made from the filled
// array, and making one also settles the border colour, so the fill has to come first. The last
// test puts a recording renderer in place of the built-in drawing and counts the calls that reach
// it.
class PreviewBuffer : public pptest::ChainFixture
{
};

TEST_F(PreviewBuffer, AbsentBeforeTheFirstFill)
{
    EXPECT_EQ(getPreviewBuffer(), nullptr);
    // QSize(-1, -1) equals a default-constructed QSize, so an absent array reports an invalid size
    // rather than an empty one.
    EXPECT_EQ(getPreviewBufferSize(), QSize(-1, -1));
    EXPECT_EQ(getPreviewBuffer(true), nullptr);
    EXPECT_TRUE(createPreviewBufferPixmap(true).isNull());
}

TEST_F(PreviewBuffer, SameSizeReusesTheArrayAndCopiesExactly)
{
    const std::vector<std::uint16_t> img = gradient(20, 10);
    scalePreviewBuffer(img.data(), QSize(20, 10), QSize(20, 10));
    std::uint16_t *first = getPreviewBuffer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(previewContent(), img);
    scalePreviewBuffer(img.data(), QSize(20, 10), QSize(20, 10));
    EXPECT_EQ(getPreviewBuffer(), first);

    // Half the size keeps the 2:1 aspect, so the request passes unaltered. Only the size is
    // checked, because the address may change here.
    scalePreviewBuffer(img.data(), QSize(20, 10), QSize(10, 5));
    EXPECT_EQ(getPreviewBufferSize(), QSize(10, 5));
}

TEST_F(PreviewBuffer, AllocationFailureIsReportedToTheCaller)
{
    const std::vector<std::uint16_t> img = gradient(20, 10);
    // Fill the slot first, so that the checks after the refusal show a present array being
    // dropped, not one that never existed.
    ASSERT_TRUE(scalePreviewBuffer(img.data(), QSize(20, 10), QSize(20, 10)));
    // No machine holds 2^30 x 2^30 pixels: the array is refused before the
    // source is read, the program goes on and the array is absent.
    const QSize huge(1 << 30, 1 << 30);
    // img holds only 20 * 10 * 3 = 600 values, so reading it at the claimed size would run far
    // past its end. Source and request are equal, so fitting cannot shrink the request to
    // something that can be allocated.
    EXPECT_FALSE(scalePreviewBuffer(img.data(), huge, huge));
    EXPECT_EQ(getPreviewBuffer(), nullptr);
    EXPECT_EQ(getPreviewBufferSize(), QSize(-1, -1));
    EXPECT_TRUE(scalePreviewBuffer(img.data(), QSize(20, 10), QSize(20, 10)));
}

TEST_F(PreviewBuffer, RequestIsFittedToTheSource)
{
    const std::vector<std::uint16_t> img = gradient(200, 100);
    struct Case {
        QSize request;
        QSize result;
    };
    // The source is 2:1 and the tighter side decides. For 50x50 the factors are 0.25 and 0.5, so
    // 0.25 gives 50x25; for 100x10 they are 0.5 and 0.1, so 0.1 gives 20x10. A zero or negative
    // side counts as no request and yields the source size.
    const Case cases[] = {
        {QSize(50, 50), QSize(50, 25)},   // shrunk to the aspect
        {QSize(100, 10), QSize(20, 10)},
        {QSize(400, 100), QSize(200, 100)}, // larger than the source: source size
        {QSize(0, 50), QSize(200, 100)},
        {QSize(-1, -1), QSize(200, 100)},
    };
    for (const Case &c : cases) {
        scalePreviewBuffer(img.data(), QSize(200, 100), c.request);
        EXPECT_EQ(getPreviewBufferSize(), c.result) << c.request.width() << "x" << c.request.height();
    }
    // A uniform source scales to the same colour.
    std::vector<std::uint16_t> grey(200 * 100 * 3, 30000);
    scalePreviewBuffer(grey.data(), QSize(200, 100), QSize(50, 25));
    for (std::uint16_t v : previewContent())
        ASSERT_EQ(v, 30000);
}

TEST_F(PreviewBuffer, SecondSlotLeavesTheFirstAlone)
{
    const std::vector<std::uint16_t> a = gradient(12, 8);
    scalePreviewBuffer(a.data(), QSize(12, 8), QSize(12, 8));
    std::uint16_t *first = getPreviewBuffer();
    // Size and values both differ from the first picture, so a write to the wrong slot would show
    // in either check.
    std::vector<std::uint16_t> b(6 * 4 * 3, 5);
    scalePreviewBuffer(b.data(), QSize(6, 4), QSize(6, 4), true);
    EXPECT_EQ(getPreviewBuffer(), first);
    EXPECT_EQ(getPreviewBufferSize(), QSize(12, 8));
    EXPECT_EQ(previewContent(), a);
    EXPECT_EQ(getPreviewBufferSize(true), QSize(6, 4));
    EXPECT_EQ(previewContent(true), b);
}

TEST_F(PreviewBuffer, MissingSourceChangesNothing)
{
    const std::vector<std::uint16_t> a = gradient(12, 8);
    scalePreviewBuffer(a.data(), QSize(12, 8), QSize(12, 8));
    // A null source and then a source of zero width. Both ask for 6x4, so a call that went through
    // would show as a changed size.
    scalePreviewBuffer(nullptr, QSize(12, 8), QSize(6, 4));
    scalePreviewBuffer(a.data(), QSize(0, 8), QSize(6, 4));
    EXPECT_EQ(getPreviewBufferSize(), QSize(12, 8));
    EXPECT_EQ(previewContent(), a);
}

TEST_F(PreviewBuffer, PixmapAndBorderColour)
{
    // Red, 255 in the high byte.
    std::vector<std::uint16_t> red(60 * 40 * 3, 0);
    for (std::size_t i = 0; i < red.size(); i += 3)
        red[i] = 65535;
    scalePreviewBuffer(red.data(), QSize(60, 40), QSize(60, 40));
    const QPixmap pixmap = createPreviewBufferPixmap(true);
    ASSERT_EQ(pixmap.size(), QSize(60, 40));
    EXPECT_EQ(pixmap.toImage().pixel(5, 5), qRgb(255, 0, 0));
    std::uint8_t r = 0, g = 0, b = 0;
    getPreviewBorderColour(&r, &g, &b);
    EXPECT_EQ(int(r), 255);
    EXPECT_EQ(int(g), 0);
    EXPECT_EQ(int(b), 0);

    // Called for its effect on the border alone. The variables still hold 255, 0, 0, so the grey
    // 46 must have been newly reported.
    createPreviewBufferPixmap(false);
    getPreviewBorderColour(&r, &g, &b);
    EXPECT_EQ(int(r), 46);
    EXPECT_EQ(int(g), 46);
    EXPECT_EQ(int(b), 46);
}

// The image data model's renderers and border bytes, when installed.
class RecordingImaging : public PostProcessingLinks::IPreviewImaging
{
public:
    int pixmaps = 0;
    int histograms = 0;
    std::uint8_t border[3] = {};
    // Ignores the pixels and returns plain blue. The array holds a gradient, so a pure blue border
    // can only have come from this pixmap.
    QPixmap CreatePixmapFromRGB48(const std::uint16_t *, int w, int h, int, int) override
    {
        ++pixmaps;
        QPixmap p(w, h);
        p.fill(QColor(0, 0, 255));
        return p;
    }
    QPixmap CreatePreviewPixmap(const std::uint16_t *, int, int, int tw, int th, bool, bool, bool, bool,
                                bool) override
    {
        ++histograms;
        return QPixmap(tw, th);
    }
    void SetPreviewBorderColour(std::uint8_t r, std::uint8_t g, std::uint8_t b) override
    {
        border[0] = r;
        border[1] = g;
        border[2] = b;
    }
};

TEST_F(PreviewBuffer, InstalledImagingRendersAndReceivesTheBorderColour)
{
    RecordingImaging imaging;
    PostProcessingLinks::setPreviewImaging(&imaging);
    const std::vector<std::uint16_t> img = gradient(60, 40);
    scalePreviewBuffer(img.data(), QSize(60, 40), QSize(60, 40));
    createPreviewBufferPixmap(true);
    EXPECT_EQ(imaging.pixmaps, 1);
    // The recorded border starts at zero, so 255 in blue also proves that SetPreviewBorderColour
    // was called.
    EXPECT_EQ(int(imaging.border[2]), 255);
    EXPECT_EQ(int(imaging.border[0]), 0);
    EXPECT_EQ(createPreviewBufferHistogramPixmap(30, 20, true, true, true, false, false).size(), QSize(30, 20));
    EXPECT_EQ(imaging.histograms, 1);
}

} // namespace preview_buffer_test
} // namespace
