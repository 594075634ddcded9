/*
 * Checks the video frame helpers on small frames whose results can be worked out by hand:
 * conversion between 8 and 16 bits per channel, stacking a ring of frames, the split view and the
 * 16-bit sorts. Frames are flat arrays with three values per pixel, row by row, so column x of a
 * row starts at element x * 3. Output buffers are often prefilled with a value that the right
 * result cannot have, which tells a written result from an untouched one. The conversion test at
 * the end also turns the process-wide fast-path switch off and on again.
 */
#include "engine/videoframes/MP_video.h"
#include "engine/display/MP_view.h"
#include "engine/shared/MP_fastpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

// The first factor is widened to size_t so that the product is not computed in int. Each channel
// gets the same value, so checking one element of a pixel is enough for flat frames.
std::vector<unsigned short> filled(int w, int h, unsigned short v)
{
    return std::vector<unsigned short>((size_t)w * h * 3, v);
}

} // namespace

TEST(VideoFrames, ConvertScalesAndFlipsBothWays)
{
    // 3 x 2 frame; both flips turn it by 180 degrees.
    const int w = 3, h = 2;
    std::vector<unsigned char> frame(w * h * 3);
    // The 18 elements run from 1 to 222 in steps of 13, so they are distinct and none wraps
    // around; a pixel or channel in the wrong place shows up.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = (unsigned char)(i * 13 + 1);
    // The top value must reach the top of the wider range: 255 x 257 = 65535.
    frame[0] = 255;
    std::vector<unsigned short> out(w * h * 3, 0);
    MP_convertRGB24ToRGB48(w, h, out.data(), frame.data(), 0, 0);
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], (unsigned short)(frame[1] * 257));
    MP_convertRGB24ToRGB48(w, h, out.data(), frame.data(), 1, 1);
    // Source pixel (0,0) lands at (2,1), which is pixel 5 and element 15 of the output. The
    // channel order inside a pixel stays as it is.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(out[((h - 1 - y) * w + (w - 1 - x)) * 3 + c], frame[(y * w + x) * 3 + c] * 257);
    // Mirrored in x alone, the first output pixel comes from column 2 of the same row: element 6
    // holds 79, which becomes 20303.
    MP_convertRGB24ToRGB48(w, h, out.data(), frame.data(), 1, 0);
    EXPECT_EQ(out[0], frame[(w - 1) * 3] * 257);
    // Invalid arguments leave the output alone.
    std::fill(out.begin(), out.end(), 7);
    MP_convertRGB24ToRGB48(0, h, out.data(), frame.data(), 0, 0);
    MP_convertRGB24ToRGB48(w, h, out.data(), nullptr, 0, 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](unsigned short v) { return v == 7; }));
}

TEST(VideoFrames, StackSkipsEmptySlotsAndCombinesNewestFirst)
{
    const int w = 2, h = 2;
    // Ring of 5, slots 0..2 filled with 10, 30, 20; current = 2.
    std::array<std::vector<unsigned short>, 3> f{filled(w, h, 10), filled(w, h, 30), filled(w, h, 20)};
    // The ring holds raw pointers into the vectors of f, which must outlive it. Null marks an
    // empty slot; if the two empty slots were counted, the mean would be 60 / 5 = 12 instead of
    // 20.
    unsigned short *ring[5] = {f[0].data(), f[1].data(), f[2].data(), nullptr, nullptr};
    struct Case {
        int mode;
        unsigned short expect;
    };
    // mean 20, min 10, max 30, median of {10,20,30} 20, mid-range 20.
    for (const Case c : {Case{1, 20}, Case{2, 10}, Case{3, 30}, Case{8, 20}, Case{9, 20}}) {
        auto dst = filled(w, h, 1);
        // The 2 is the slot of the newest frame and the 5 is the size of the ring, not the number
        // of frames stored.
        MP_calcVideoFrameStack(ring, dst.data(), w, h, 2, 5, c.mode);
        EXPECT_EQ(dst[0], c.expect) << "mode " << c.mode;
        // The last element is checked as well, to see that the result reaches the end of the
        // frame.
        EXPECT_EQ(dst.back(), c.expect) << "mode " << c.mode;
    }
    // Recency weights: newest (20) weight 1, then 30 with 0.25, 10 with 0.
    auto dst = filled(w, h, 1);
    // Shows the direction of the walk: from slot 2 back to slot 0. Taken the other way round, the
    // weights would give (10 + 7.5) / 1.25 = 14.
    MP_calcVideoFrameStack(ring, dst.data(), w, h, 2, 5, 10);
    EXPECT_EQ(dst[0], 22); // (20 + 7.5) / 1.25
}

TEST(VideoFrames, StackMedianAndMidRangeOfFourValues)
{
    const int w = 1, h = 1;
    std::array<std::vector<unsigned short>, 4> f{filled(w, h, 10), filled(w, h, 30), filled(w, h, 20),
                                                 filled(w, h, 40)};
    unsigned short *ring[4] = {f[0].data(), f[1].data(), f[2].data(), f[3].data()};
    // With an even count the median is the upper of the two middle values: 10, 20, 30, 40 gives 30
    // and not 25. The mid-range is (10 + 40) / 2 = 25, and the mean is 100 / 4 = 25.
    for (auto [mode, expect] : {std::pair{8, 30}, std::pair{9, 25}, std::pair{1, 25}}) {
        auto dst = filled(w, h, 0);
        MP_calcVideoFrameStack(ring, dst.data(), w, h, 3, 4, mode);
        EXPECT_EQ(dst[0], expect) << "mode " << mode;
    }
}

TEST(VideoFrames, StackOnEqualFramesHeatMapKurtosisAndRecency)
{
    const int w = 2, h = 1;
    auto a = filled(w, h, 1000), b = filled(w, h, 1000), c = filled(w, h, 1000);
    unsigned short *ring[3] = {a.data(), b.data(), c.data()};
    auto dst = filled(w, h, 5);
    MP_calcVideoFrameStack(ring, dst.data(), w, h, 0, 3, 7);
    EXPECT_EQ(dst[0], 15728);
    EXPECT_EQ(dst[1], 15728);
    EXPECT_EQ(dst[2], 18339);
    // Refilled so that the 0 below must have been written. Equal frames have no spread, and mode
    // 11 has to answer 0 for them.
    dst = filled(w, h, 5);
    MP_calcVideoFrameStack(ring, dst.data(), w, h, 0, 3, 11);
    EXPECT_EQ(dst[0], 0);
    // One frame: recency weight 1.
    unsigned short *one[1] = {a.data()};
    // With a single frame there is no older one to grade the weights against, so the frame must
    // come back unchanged.
    MP_calcVideoFrameStack(one, dst.data(), w, h, 0, 1, 10);
    EXPECT_EQ(dst[0], 1000);
}

TEST(VideoFrames, StackIgnoresUnknownModesAndEmptyRings)
{
    const int w = 2, h = 2;
    auto a = filled(w, h, 100);
    unsigned short *ring[2] = {a.data(), nullptr};
    // Valid modes run from 1 to 11; these lie just outside or are negative, and the output keeps
    // its 9.
    for (int mode : {0, 12, -1}) {
        auto dst = filled(w, h, 9);
        MP_calcVideoFrameStack(ring, dst.data(), w, h, 0, 2, mode);
        EXPECT_EQ(dst[0], 9) << mode;
    }
    // No stored frame: the dividing modes write nothing, min/max/mean their
    // empty values.
    unsigned short *none[2] = {nullptr, nullptr};
    for (int mode : {4, 5, 6, 7, 8, 9, 11}) {
        auto dst = filled(w, h, 9);
        MP_calcVideoFrameStack(none, dst.data(), w, h, 0, 2, mode);
        EXPECT_EQ(dst[0], 9) << mode;
    }
    auto dst = filled(w, h, 9);
    // The minimum over no frames keeps its starting value 65535 and the maximum below keeps 0. The
    // buffer is reused in between, so the 0 has to replace the 65535.
    MP_calcVideoFrameStack(none, dst.data(), w, h, 0, 2, 2);
    EXPECT_EQ(dst[0], 65535);
    MP_calcVideoFrameStack(none, dst.data(), w, h, 0, 2, 3);
    EXPECT_EQ(dst[0], 0);
}

TEST(VideoFrames, SplitViewModes)
{
    // Mode 1, width 5: columns 0..2 from source, 1 and 2 dividers.
    {
        const int w = 5, h = 1;
        auto src = filled(w, h, 1000), dst = filled(w, h, 2000);
        // The second buffer is both input and output: it holds the processed frame and receives
        // the split picture. Elements 3, 6 and 9 are the first channels of columns 1, 2 and 3, and
        // a divider column is half the source value plus 32767, here 33267.
        MP_renderVideoSplitView(src.data(), dst.data(), w, h, 1);
        EXPECT_EQ(dst[0], 1000);
        EXPECT_EQ(dst[3], 1000 / 2 + 32767);
        EXPECT_EQ(dst[6], 1000 / 2 + 32767);
        EXPECT_EQ(dst[9], 2000);
    }
    // Mode 2, width 100: 0..49 show source 25..74, 50..99 destination 25..74.
    {
        const int w = 100, h = 2;
        std::vector<unsigned short> src(w * h * 3), dst(w * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Each value carries its column number, and the base of 1000 or 5000 tells
                    // which picture it came from, so a wrong shift and a wrong source can be told
                    // apart.
                    src[(y * w + x) * 3 + c] = (unsigned short)(x + 1000);
                    dst[(y * w + x) * 3 + c] = (unsigned short)(x + 5000);
                }
        MP_renderVideoSplitView(src.data(), dst.data(), w, h, 2);
        for (int y = 0; y < h; ++y) {
            // Both halves show the middle of their picture, shifted by a quarter of the width.
            // Column 60 must show destination column 35, which the left half overwrites with
            // source column 60, so the old value has to be read before it is lost.
            for (int x = 0; x < 50; ++x)
                EXPECT_EQ(dst[(y * w + x) * 3], x + 25 + 1000) << x;
            // Column 50 is the divider, made from destination column 25: 5025 / 2 + 32767 = 35279.
            EXPECT_EQ(dst[(y * w + 50) * 3], (25 + 5000) / 2 + 32767);
            for (int x = 51; x < 100; ++x)
                EXPECT_EQ(dst[(y * w + x) * 3], x - 25 + 5000) << x;
        }
    }
    // Modes other than 1 and 2 leave the destination as it was.
    auto src = filled(4, 1, 1), dst = filled(4, 1, 2);
    MP_renderVideoSplitView(src.data(), dst.data(), 4, 1, 0);
    MP_renderVideoSplitView(src.data(), dst.data(), 4, 1, 3);
    EXPECT_EQ(dst[0], 2);
}

TEST(VideoFrames, SortsMatchTheStandardSort)
{
    // A fixed seed makes a failure repeatable. With 1000 numbers below 300, duplicates are
    // certain.
    std::mt19937 rng(7);
    for (int n : {1, 2, 16, 17, 1000}) {
        std::vector<unsigned short> v(n);
        for (auto &x : v)
            x = (unsigned short)(rng() % 300);
        auto ref = v;
        std::sort(ref.begin(), ref.end());
        // The upper bound is the index of the last element and is included.
        MP_sortUInt16(v.data(), 0, n - 1);
        EXPECT_EQ(v, ref) << n;
    }
    std::vector<unsigned short> part{9, 5, 3, 1};
    // Here the upper bound is excluded: with 1 and 3, indices 1 and 2 are sorted and the 1 at
    // index 3 stays where it is.
    MP_insertionSortUInt16(part.data(), 1, 3); // sorts 5, 3 only
    EXPECT_EQ(part, (std::vector<unsigned short>{9, 3, 5, 1}));
}

TEST(VideoFrames, FrameConversionsGiveEveryElementOnWideRowsAndTheirTails)
{
    // Rows long enough for the element groups of the conversions, with a
    // remainder that is not a whole group, a source wider than the output,
    // and each mirror; every element is checked against its formula (byte
    // times 257 in, high byte out), with the faster forms on and off.
    struct SCase {
        // srcExtra is the number of pixels by which each source row of the way back is longer than
        // the output row.
        int w, h, srcExtra, flipX, flipY;
    };
    // A width of 37 gives 111 elements per row, which is no multiple of 8 or 16, while 64 gives
    // 192, which is. The 1 x 1 frame has just three elements.
    const SCase cases[] = {{1, 1, 0, 0, 0},  {5, 3, 0, 0, 0},  {6, 2, 1, 0, 1}, {37, 4, 3, 0, 0},
                           {37, 4, 0, 1, 0}, {64, 3, 2, 1, 1}, {64, 5, 0, 0, 1}};
    std::mt19937 random(7);
    for (const bool fast : {true, false}) {
        MP_setFastPaths(fast);
        for (const SCase &c : cases) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " extra " << c.srcExtra << " flips " << c.flipX
                                            << c.flipY << " fast " << fast);
            std::vector<unsigned char> frame((size_t)c.w * c.h * 3);
            for (unsigned char &b : frame)
                b = (unsigned char)random();
            // The prefill of 1 is no multiple of 257, so an element that was never written cannot
            // match its expected value.
            std::vector<unsigned short> wide((size_t)c.w * c.h * 3, 1);
            MP_convertRGB24ToRGB48(c.w, c.h, wide.data(), frame.data(), c.flipX, c.flipY);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    for (int k = 0; k < 3; ++k) {
                        // Finds the source pixel for an output pixel. Mirroring is its own
                        // inverse, so the same formula serves both directions.
                        const int sx = c.flipX ? c.w - 1 - x : x, sy = c.flipY ? c.h - 1 - y : y;
                        ASSERT_EQ(wide[((size_t)y * c.w + x) * 3 + k], frame[((size_t)sy * c.w + sx) * 3 + k] * 257)
                            << x << "," << y << "," << k;
                    }
            // The source of the way back is wider than its output: only the
            // left part of each row is taken.
            const int sw = c.w + c.srcExtra;
            std::vector<unsigned short> source((size_t)sw * c.h * 3);
            for (unsigned short &v : source)
                v = (unsigned short)random();
            // Five extra bytes of 99 behind the frame reveal a group write that runs past the last
            // element.
            std::vector<unsigned char> narrow((size_t)c.w * c.h * 3 + 5, 99);
            MP_convertRGB48ToRGB24(c.w, c.h, sw, c.h, source.data(), narrow.data());
            // The two sides have different row lengths: with width 37 and 3 extra pixels, row 1
            // starts at element 120 in the source and at 111 in the output.
            for (int y = 0; y < c.h; ++y)
                for (int i = 0; i < c.w * 3; ++i)
                    ASSERT_EQ(narrow[(size_t)y * c.w * 3 + i], source[(size_t)y * sw * 3 + i] >> 8) << i << "," << y;
            for (size_t i = (size_t)c.w * c.h * 3; i < narrow.size(); ++i)
                ASSERT_EQ(narrow[i], 99); // nothing past the frame
        }
    }
    // The switch outlives the test and the loop ends with it off, so it is turned on again for the
    // tests that follow.
    MP_setFastPaths(true);
}
