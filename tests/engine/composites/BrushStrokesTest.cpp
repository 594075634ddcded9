// Brush strokes ("Pinselstriche", "Pinselstriche (Aquarell)"): strokes from
// a synthetic 16-bit brush slot, layer counts, band independence, the wax
// relief hand-over and the failure paths.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/composites/MP_brushstrokes.h"
#include "engine/settings/MP_limits.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace brushstrokes_test {
using namespace effects_test;
namespace {

constexpr int kBrush = 440, kAqua = 770;

// 16-bit brush: green high byte `mask` everywhere.
void brush(int n, int w, int h, unsigned char mask)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(n, w, h, 6, 0), 0);
    auto *t = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(n));
    for (int i = 0; i < w * h; ++i) {
        t[3 * i] = 0x1234;
        t[3 * i + 1] = (unsigned short)(mask << 8 | 0x7F);
        t[3 * i + 2] = 0x5678;
    }
}

// "Pinselstriche" with relief off, plain layer.
MP_Params brushParams()
{
    MP_Params p = params(7);
    p.p[0][0] = 0.0f;  // slot 440
    p.p[1][0] = 0.0f;  // 5 layers
    p.p[2][0] = 0.4f;  // size
    p.p[3][0] = 0.6f;  // paint opacity
    p.p[4][0] = 0.5f;  // variation
    p.p[5][0] = 0.0f;  // no relief
    p.p[6][0] = 0.6f;
    p.p[6][1] = 0.4f;
    return p;
}

MP_Params aquaParams()
{
    MP_Params p = params(7);
    p.p[1][0] = 0.0f; // 2 layers
    p.p[2][0] = 0.748f;
    p.p[3][0] = 0.75f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.25f;
    p.p[6][0] = 0.5f;
    return p;
}

std::vector<float> g_progress;
void collect(int, float v) { g_progress.push_back(v); }

std::int64_t g_refused = -1;
bool refuseOne(std::int64_t bytes) { return bytes == g_refused; }

class BrushStrokes : public Effects
{
protected:
    void SetUp() override
    {
        Effects::SetUp();
        brush(kBrush, 16, 16, 255);
        brush(kAqua, 16, 16, 255);
    }
    void TearDown() override
    {
        MP_setProgressCallback(nullptr);
        MP_UI_FreeTextureSlot(kBrush);
        MP_UI_FreeTextureSlot(kAqua);
        Effects::TearDown();
    }
};

TEST_F(BrushStrokes, FlatPictureStaysFlatAndFarPixelsKeepTheirSide)
{
    // A flat picture whose channels are multiples of 8: every stroke has
    // the picture's own colour, so nothing changes.
    const int w = 40, h = 30;
    Image img = flat(w, h, 40000, 8000, 24000);
    const Image src = img;
    MP_Params p = brushParams();
    ASSERT_EQ(run("MP_calcPixelPaintbrush", w, h, img, p), 0);
    EXPECT_EQ(img, src);

    // Black left, white right: strokes take the mean of their own box, so
    // pixels farther than a stroke from the edge keep their side's colour and
    // strokes across the edge paint grey.
    p.p[2][0] = 0.25f; // s = 16 x 0.25 x 3 = 12 at most
    Image split(std::size_t(96) * 20 * 3);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 96; ++x)
            for (int c = 0; c < 3; ++c)
                split[(std::size_t(y) * 96 + x) * 3 + c] = x < 48 ? 0 : 65535;
    ASSERT_EQ(run("MP_calcPixelPaintbrush", 96, 20, split, p), 0);
    bool grey = false;
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(px(split, 96, 0, y)[0], 0);
        EXPECT_EQ(px(split, 96, 10, y)[1], 0);
        for (int x = 40; x < 56; ++x)
            grey = grey || (px(split, 96, x, y)[0] > 2000 && px(split, 96, x, y)[0] < 63000);
    }
    EXPECT_TRUE(grey);
}

TEST_F(BrushStrokes, NothingPaintsWithoutOpacityOrBrushAndAquaStartsWhite)
{
    const int w = 33, h = 21;
    const Image src = noise(w, h);
    {
        MP_Params p = brushParams();
        p.p[3][0] = 0.0f; // "Deckkraft" 0: A = 0
        Image img = src;
        ASSERT_EQ(run("MP_calcPixelPaintbrush", w, h, img, p), 0);
        EXPECT_EQ(img, src);
    }
    brush(kBrush, 16, 16, 3); // every mask value below 4: outside the stroke
    brush(kAqua, 16, 16, 3);
    MP_Params p = brushParams();
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelPaintbrush", w, h, img, p), 0);
    EXPECT_EQ(img, src);
    MP_Params q = aquaParams();
    img = src;
    ASSERT_EQ(run("MP_calcPixelAquaPaintbrush", w, h, img, q), 0);
    EXPECT_EQ(img, Image(src.size(), 65535));

    // With a full brush the sheet takes paint.
    brush(kAqua, 16, 16, 255);
    img = src;
    ASSERT_EQ(run("MP_calcPixelAquaPaintbrush", w, h, img, q), 0);
    EXPECT_NE(img, Image(src.size(), 65535));
}

TEST_F(BrushStrokes, LayerCountsFromTheSchichtenSlider)
{
    // Progress after layers 0, 4, 8, ...: 0.9 (c + 1) / L.
    MP_setProgressCallback(&collect);
    const int w = 24, h = 16;
    struct Case {
        const char *op;
        float schichten;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"MP_calcPixelPaintbrush", 0.0f, {0.9f / 5, 0.9f}},        // 5 layers
        {"MP_calcPixelAquaPaintbrush", 0.0f, {0.9f / 2}},          // 2 layers
        {"MP_calcPixelAquaPaintbrush", 1.0f, {0.9f / 21, 0.9f * 5 / 21, 0.9f * 9 / 21, 0.9f * 13 / 21,
                                              0.9f * 17 / 21, 0.9f * 21 / 21}}, // 21 layers
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        MP_Params p = c.op[12] == 'P' ? brushParams() : aquaParams();
        p.p[1][0] = c.schichten;
        Image img = gradient(w, h);
        g_progress.clear();
        ASSERT_EQ(run(c.op, w, h, img, p), 0);
        ASSERT_EQ(g_progress.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(g_progress[i], c.expected[i], 1e-5f);
    }
}

TEST_F(BrushStrokes, SamePictureForOneAndSixteenBandsAndForTheSameSettings)
{
    const int w = 53, h = 47;
    const Image src = noise(w, h, 99u);
    for (const char *op : {"MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush"}) {
        SCOPED_TRACE(op);
        MP_Params p = op[12] == 'P' ? brushParams() : aquaParams();
        p.p[1][0] = 0.05f;
        std::vector<Image> out;
        for (int bands : {1, 16, 16}) {
            MP_resetSettings(bands, 1920, 1080);
            Image img = src;
            MP_Params q = p;
            ASSERT_EQ(run(op, w, h, img, q), 0);
            out.push_back(img);
        }
        EXPECT_NE(out[0], src);
        EXPECT_EQ(out[0], out[1]);
        EXPECT_EQ(out[1], out[2]);
        // Another variation lays the strokes elsewhere.
        p.p[op[12] == 'P' ? 4 : 6][0] = 0.9f;
        Image other = src;
        ASSERT_EQ(run(op, w, h, other, p), 0);
        EXPECT_NE(other, out[0]);
    }
}

TEST_F(BrushStrokes, GeometryAndOpacityBlendThePaintingOverTheSource)
{
    const int w = 40, h = 24;
    const Image src = noise(w, h, 7u);
    for (const char *op : {"MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush"}) {
        SCOPED_TRACE(op);
        MP_Params p = op[12] == 'P' ? brushParams() : aquaParams();
        Image full = src;
        MP_Params q = p;
        ASSERT_EQ(run(op, w, h, full, q), 0);
        // Only the left half is painted.
        leftHalfGeometry(p, 8);
        Image img = src;
        q = p;
        ASSERT_EQ(run(op, w, h, img, q), 0);
        for (int y = 0; y < h; ++y) {
            for (int x = w / 2 + 1; x < w; ++x)
                ASSERT_EQ(std::memcmp(px(img, w, x, y), px(src, w, x, y), 6), 0) << x << "," << y;
            for (int x = w / 4 - 3; x <= w / 4 + 3; ++x) // the middle of the set
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(px(img, w, x, y)[c], px(full, w, x, y)[c], 1) << x << "," << y;
        }
        // Opacity 0: the source comes back as it was.
        std::memset(p.p[8], 0, sizeof(p.p[8]));
        p.p[7][1] = 0.0f;
        img = src;
        ASSERT_EQ(run(op, w, h, img, p), 0);
        EXPECT_EQ(img, src);
    }
}

TEST_F(BrushStrokes, FailuresLeaveTheDestinationUntouched)
{
    const int w = 32, h = 32;
    const Image src = gradient(w, h);
    const Image before(src.size(), 777);
    auto call = [&](const char *op, MP_Params p) {
        Image s = src, d = before;
        const int rc = MP_calcKernelCPU(op, w, h, s.data(), d.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        EXPECT_EQ(d, before) << op;
        EXPECT_EQ(s, src) << op;
        return rc;
    };
    const char *ops[] = {"MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush"};
    for (const char *op : ops) {
        SCOPED_TRACE(op);
        const MP_Params p = op[12] == 'P' ? brushParams() : aquaParams();
        // Every image-sized buffer refused.
        MP_setAllocRefusal(refuseLarge);
        EXPECT_EQ(call(op, p), -1);
        MP_setAllocRefusal(nullptr);
        // Only the tasks' coordinate arrays (4 bands x (w + h) ints) refused.
        g_refused = std::int64_t(4) * (w + h) * 4;
        MP_setAllocRefusal(refuseOne);
        EXPECT_EQ(call(op, p), -1);
        MP_setAllocRefusal(nullptr);
        // A stop: nothing half-painted reaches the destination.
        MP_UI_SetStopFlag(1);
        EXPECT_EQ(call(op, p), 0);
        MP_UI_SetStopFlag(0);
    }
    // Empty slot, and an 8-bit picture in a slot read as 16-bit brushes.
    MP_UI_FreeTextureSlot(kBrush);
    EXPECT_EQ(call(ops[0], brushParams()), -1);
    ASSERT_EQ(MP_UI_AllocTextureSlot(kAqua, 16, 16, 3, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(kAqua), 0xFF, 16 * 16 * 3);
    EXPECT_EQ(call(ops[1], aquaParams()), -1);
}

TEST_F(BrushStrokes, BadInputGivesDefinedPixelsOrAnErrorCode)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {5, 3}};
    brush(kBrush + 31, 8, 8, 200); // the last brushes, where "Typ" above 1 is held
    brush(kAqua + 15, 8, 8, 200);
    for (const char *op : {"MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush"})
        for (float v : {nan, -3.0f, 7.0f, inf})
            for (const auto &sz : sizes) {
                SCOPED_TRACE(::testing::Message() << op << " " << v << " " << sz[0] << "x" << sz[1]);
                MP_Params p = op[12] == 'P' ? brushParams() : aquaParams();
                for (int r = 0; r < 7; ++r)
                    p.p[r][0] = v;
                p.p[7][0] = v;
                p.previewscalingfactor = v;
                Image img = gradient(sz[0], sz[1]);
                EXPECT_EQ(run(op, sz[0], sz[1], img, p), 0);
            }
    MP_Params p = brushParams();
    Image img = gradient(4, 4);
    EXPECT_EQ(MP_calcPixelPaintbrush(4, 4, nullptr, img.data(), 6, 6, &p), -2);
    EXPECT_EQ(MP_calcPixelAquaPaintbrush(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
    EXPECT_EQ(MP_calcPixelAquaPaintbrush(0, 4, img.data(), img.data(), 6, 6, &p), -7);
    // A one-texel brush paints 2s x 2s boxes of itself; a brush wider than
    // the engine reads is refused.
    brush(kBrush, 1, 1, 255);
    img = gradient(6, 5);
    p = brushParams();
    EXPECT_EQ(run("MP_calcPixelPaintbrush", 6, 5, img, p), 0);
    brush(kBrush, 9000, 1, 255);
    EXPECT_EQ(run("MP_calcPixelPaintbrush", 6, 5, img, p), -1);
    MP_UI_FreeTextureSlot(kBrush + 31);
    MP_UI_FreeTextureSlot(kAqua + 15);
}

} // namespace
} // namespace brushstrokes_test
