// The smoothing, contrast and glow operators of the neighbourhood family, run
// by their kernel names, and the band workers they share with other families.
#include "tests/engine/curves/LensTestSupport.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/frames/MP_fillcurvetablerow3.h"
#include "engine/neighbourhood/MP_maskluminanceplane.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/neighbourhood/MP_showmaskoverlay.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_sourceluminanceplane.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <random>

namespace smoothcontrast_test {

using namespace lens_test;

// Each operator with the rows of its definition at their defaults (masking
// curves at 1, layer effect normal at 100 %).
const std::vector<OperatorCase> &cases()
{
    // The list is built on the first call and lives until the program ends, so the references that
    // callers hold to its elements stay valid. Rows a lambda doesn't set keep what the block
    // starts with; masked local contrast leaves rows 5 and 6 that way, and its own test sets them.
    // The order of the entries has no meaning.
    static const std::vector<OperatorCase> list = {
        {"MP_calcPixelChannelSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; layerRow(p, 4); }},
        {"MP_calcPixelImageSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.25f; fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelVeilingGlare", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelMaskLocalContrast", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; p.p[3][0] = 0.2f; p.p[4][0] = 0.5f; fullMask(p, 7); layerRow(p, 8); }},
        {"MP_calcPixelBalanceChroma", [](MP_Params &p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.49f; fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelLocalContour", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.75f; fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelColorContrast", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; fullMask(p, 2); layerRow(p, 3); }},
        {"MP_calcPixelColorSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][2] = 1; p.p[2][3] = 1; p.p[2][4] = 1; layerRow(p, 3); }},
        {"MP_calcPixelSkySmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][2] = 0.39f; p.p[2][3] = 0.5f; p.p[2][4] = 0.74f; layerRow(p, 3); }},
        {"MP_calcPixelImageBloom", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.387097f; fullMask(p, 3); layerRow(p, 4); }},
        {"MP_calcPixelNeonLight", [](MP_Params &p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.1f; p.p[3][2] = 1.0f; p.p[3][3] = 0.2f; p.p[3][4] = 0.2f; layerRow(p, 4); }},
        {"MP_calcPixelBasicTools", [](MP_Params &p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; fullMask(p, 3); layerRow(p, 4); }},
    };
    return list;
}

// Looks an operator up by the text of its name and hands back a fresh parameter block, owned by
// the caller. Tests change rows, widths and steps in it freely, and nothing carries over to the
// next call.
std::unique_ptr<MP_Params> defaults(const char *name)
{
    for (const OperatorCase &c : cases())
        if (std::string(name) == c.name)
            return defaultsOf(c);
    // A name that isn't in the list is recorded as a failure, but the function goes on. The caller
    // dereferences the pointer at once, so it still gets a plain block and not null.
    ADD_FAILURE() << name;
    return block();
}

// Gives the largest absolute difference between two images over all channel values, so one bad
// pixel shows however large the image is. For {10, 20} and {12, 15} the result is 5. The loop runs
// over the length of a, so b must be at least as long; an empty a gives 0.
int worstDifference(const Image &a, const Image &b)
{
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// The refusal callback receives only a byte count, so its limit reaches it through this variable.
// Set it before the callback is installed: at its initial 0 every non-negative size would be
// refused.
std::int64_t s_refuseFrom = 0;
// True means refuse. The limit itself is included: with s_refuseFrom at 768 a request for 768
// bytes is refused and one for 767 passes.
bool refuseFrom(std::int64_t bytes) { return bytes >= s_refuseFrom; }

// The engine is initialised once for the whole suite, while settings are reset before each test
// and the switches are put back after it. Those switches belong to the process and not to a test
// object, so a value left behind would change the tests that follow.
class SmoothContrast : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    // The thread count matters to the tests as well: the number of passes expected in the progress
    // test holds for these 4 threads.
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    // GoogleTest calls this also when an ASSERT has left the test body early, so a test may return
    // with the stop flag, the refusal callback or panorama mode still set. A test that changes
    // another global switch must restore it itself or add it here.
    void TearDown() override
    {
        MP_UI_SetStopFlag(0);
        MP_setAllocRefusal(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_setFastPaths(true);
        MP_ClearBuffer();
    }
};

// --- every operator -----------------------------------------------------------------

TEST_F(SmoothContrast, EveryOperatorRunsByNameAndChangesATexturedImage)
{
    const int w = 40, h = 30;
    const Image src = gradient(w, h);
    for (const OperatorCase &c : cases()) {
        SCOPED_TRACE(c.name);
        // Checked apart from the run, so that a kernel absent from the build is told from one that
        // fails while running.
        EXPECT_EQ(MP_isKernelBuilt(c.name), 1);
        // Each run gets its own block because window widths are written into it as well as read
        // from it.
        auto p = defaultsOf(c);
        Image dst;
        ASSERT_EQ(runNamed(c.name, w, h, src, dst, p.get()), 0);
        // A gradient is needed for this check: the smoothing operators give a flat image back
        // almost unchanged.
        EXPECT_NE(dst, src);
        // In place gives the same pixels.
        auto q = defaultsOf(c);
        Image inPlace = src;
        // The call below goes past runNamed, so the window widths have to be put into the block by
        // hand first.
        kernelWidths(c.name, q.get());
        // Source and destination are the same memory here. An operator that wrote a row while
        // later rows still had to read it as a neighbour would mix finished pixels into its
        // windows and differ from the run with two images.
        ASSERT_EQ(MP_calcKernelCPU(c.name, w, h, inPlace.data(), inPlace.data(), 6, 6, q.get(), -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(inPlace, dst);
    }
}

TEST_F(SmoothContrast, BadRowsTinyImagesAndPanoramaGiveValidPixels)
{
    // NaN fails every ordered comparison, so a clamp written with the wrong comparison lets it
    // through. The infinities and 1e9 try the upper and lower limits and conversions to integers,
    // and -5 is an ordinary negative number below the slider range.
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 1.0e9f, -5.0f};
    // Images of one pixel, one column and one row, where a window reaches past the sides in every
    // direction, and a small one with odd sides.
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {13, 7}};
    for (const OperatorCase &c : cases()) {
        // The geometry row is left at its defaults in the loop below. For masked local contrast it
        // is given here as 9, the row after its layer row 8; for the other operators it is asked
        // for by name.
        const int geometryRow = c.name == std::string("MP_calcPixelMaskLocalContrast") ? 9
                                : MP_getGeometryParameterIndex(c.name);
        for (float v : bad) {
            SCOPED_TRACE(testing::Message() << c.name << " value " << v);
            auto p = defaultsOf(c);
            // This overwrites the slider and curve rows and also the layer mode and opacity, so
            // the code that picks a layer method gets the bad value too.
            for (int row = 0; row < MP_MAX_PARAMETER; ++row)
                if (row != geometryRow)
                    for (int i = 0; i < 12; ++i)
                        p->p[row][i] = v;
            Image dst;
            const Image src = noise(13, 7, 5);
            ASSERT_EQ(runNamed(c.name, 13, 7, src, dst, p.get()), 0);
            // 4321 is the value the destination holds before a run. This check only asks that
            // something was written; the loop over the sizes below looks at every value.
            EXPECT_NE(dst, Image(src.size(), 4321));
        }
        for (int pano = 0; pano <= 1; ++pano) {
            MP_UI_SetPanoramaMode(pano);
            for (const auto &s : sizes) {
                SCOPED_TRACE(testing::Message() << c.name << " " << s[0] << " x " << s[1] << " pano " << pano);
                auto p = defaultsOf(c);
                const Image src = noise(s[0], s[1], 17);
                Image dst;
                ASSERT_EQ(runNamed(c.name, s[0], s[1], src, dst, p.get()), 0);
                // No channel value may still hold the fill, which shows that each row and column
                // was written. A correct result of exactly 4321 would fail as well, so a change of
                // seed or size can trip this check without a fault in the operator.
                for (unsigned short v : dst)
                    ASSERT_NE(v, 4321);
            }
        }
        // The next operator's runs with bad values are meant for plain mode, so the mode is put
        // back inside the loop and not left to TearDown.
        MP_UI_SetPanoramaMode(0);
    }
}

TEST_F(SmoothContrast, RefusedAllocationsGiveMinusOneAndLeaveTheDestination)
{
    const int w = 24, h = 16;
    const Image src = gradient(w, h);
    for (const OperatorCase &c : cases()) {
        // The point operators allocate nothing.
        if (std::string(c.name) == "MP_calcPixelBalanceChroma" || std::string(c.name) == "MP_calcPixelBasicTools")
            continue;
        SCOPED_TRACE(c.name);
        // Every size from the smallest plane up: each refusal is answered.
        int refused = 0;
        // For 24 x 16 pixels the limits are 1, 768, 2304 and 3072 bytes: everything, then 2, 6 and
        // 8 bytes a pixel. As the limit rises, small requests succeed and a later, larger one
        // fails, so the operator also has to give up after part of its memory was granted.
        for (std::int64_t from : {std::int64_t(1), std::int64_t(w * h * 2), std::int64_t(w * h * 6),
                                  std::int64_t(w * h * 8)}) {
            // A buffer kept from an earlier run could serve this one without a new request, and
            // the callback would not be asked. It is therefore dropped before each limit is tried.
            MP_ClearBuffer();
            s_refuseFrom = from;
            MP_setAllocRefusal(refuseFrom);
            auto p = defaultsOf(c);
            Image dst;
            const int rc = runNamed(c.name, w, h, src, dst, p.get());
            MP_setAllocRefusal(nullptr);
            // With a high limit an operator may ask for nothing that large. Then the run has to
            // succeed, so each limit allows exactly two outcomes: -1 with the destination as it
            // was, or 0.
            if (rc == -1) {
                ++refused;
                EXPECT_EQ(dst, Image(src.size(), 4321));
            } else {
                EXPECT_EQ(rc, 0);
            }
        }
        // Without this count the test would also pass if the callback were never asked and each
        // run returned 0.
        EXPECT_GE(refused, 1);
    }
}

TEST_F(SmoothContrast, AStoppedRunReturnsZeroAndNeverDeliversAPartialScratchResult)
{
    const int w = 24, h = 16;
    const Image src = gradient(w, h);
    for (const char *name : {"MP_calcPixelChannelSmooth", "MP_calcPixelImageSmooth", "MP_calcPixelVeilingGlare",
                             "MP_calcPixelColorContrast", "MP_calcPixelColorSmooth", "MP_calcPixelSkySmooth",
                             "MP_calcPixelImageBloom"}) {
        SCOPED_TRACE(name);
        auto p = defaults(name);
        kernelWidths(name, p.get());
        Image in = src;
        // The operator is called directly, not through runNamed, so the test fills the destination
        // with the marker value itself.
        Image dst(src.size(), 4321);
        // The flag is up before the operator starts, so no pass of it runs with the flag down. It
        // is lowered again before the checks.
        MP_UI_SetStopFlag(1);
        const int rc = MP_getKernelOperator(name)(w, h, in.data(), dst.data(), 6, 6, p.get());
        MP_UI_SetStopFlag(0);
        // A stop is not an error: it gives 0, as a complete run does, whereas a refused allocation
        // gives -1. A caller can't tell a stopped run from a finished one by the return value.
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(dst, Image(src.size(), 4321));
    }
}

TEST_F(SmoothContrast, RadiusIsHeldTo500AndWindowRowsToTheRadius)
{
    // A preview factor far above 1 asks for a radius beyond the tables, and
    // window rows wider than the radius for columns the weights do not
    // cover: both runs are held to the radius r = 495 (500 on the step 11).
    const int w = 12, h = 10;
    const Image src = gradient(w, h);
    for (const char *name : {"MP_calcPixelImageSmooth", "MP_calcPixelColorContrast", "MP_calcPixelImageBloom"}) {
        SCOPED_TRACE(name);
        // This block breaks both limits, with a radius slider of 1 scaled by 1000 and window rows
        // 900 wide. The block named full asks for what should remain after limiting: 45 steps of
        // 11 are 495, the last multiple of 11 that is not above 500.
        auto huge = defaults(name);
        huge->p[0][0] = 1.0f;
        huge->previewscalingfactor = 1000.0f;
        auto full = defaults(name);
        full->p[0][0] = 1.0f;
        // The 1001 rows match a window of radius 500, which has 2 x 500 + 1 of them. They are set
        // by hand, so the widths must not be calculated afterwards, as that would replace them;
        // this is why the operator is called directly below.
        for (int i = 0; i < 1001; ++i) {
            huge->lx[i] = 900;
            full->lx[i] = 495;
        }
        Image in = src, a(src.size()), b(src.size());
        ASSERT_EQ(MP_getKernelOperator(name)(w, h, in.data(), a.data(), 6, 6, huge.get()), 0);
        ASSERT_EQ(MP_getKernelOperator(name)(w, h, in.data(), b.data(), 6, 6, full.get()), 0);
        EXPECT_EQ(a, b);
    }
}

std::vector<float> s_progress;
// The callback has no pointer to the test, so the reports are gathered in a variable outside it.
// The first argument is not needed here.
void recordProgress(int, float value) { s_progress.push_back(value); }

TEST_F(SmoothContrast, ProgressAfterEveryPassOrEveryEighth)
{
    // 4352 rows on 4 threads: 17 passes of the main pass schedule.
    const int w = 2, h = 4352;
    // 4352 rows in 17 passes are 256 rows a pass, or 64 for each of the 4 threads. Operators that
    // report in groups of eight split the 17 passes into 8 + 8 + 1, hence the 3 in the table
    // below.
    const Image src = noise(w, h, 4);
    struct Row {
        const char *name;
        std::size_t reports;
    } rows[] = {
        {"MP_calcPixelImageSmooth", 17}, {"MP_calcPixelLocalContour", 17}, {"MP_calcPixelBalanceChroma", 17},
        {"MP_calcPixelBasicTools", 3},   {"MP_calcPixelNeonLight", 3},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        auto p = defaults(r.name);
        // The vector outlives each run, so without this the reports of the previous operator would
        // be counted again.
        s_progress.clear();
        MP_setProgressCallback(recordProgress);
        Image dst;
        ASSERT_EQ(runNamed(r.name, w, h, src, dst, p.get()), 0);
        MP_setProgressCallback(nullptr);
        // This has to be an ASSERT: back() below is undefined on an empty vector, and only a
        // matching count, 17 or 3, shows that there is an element.
        ASSERT_EQ(s_progress.size(), r.reports);
        // Equal neighbours are allowed, but a report may not fall behind an earlier one. Together
        // with the next check this holds all of the values to at most 1.
        EXPECT_TRUE(std::is_sorted(s_progress.begin(), s_progress.end()));
        EXPECT_LE(s_progress.back(), 1.0f);
    }
}

// --- channel and edge-preserving smoothing ----------------------------------------

TEST_F(SmoothContrast, ChannelSmoothWithOnlyTheRedShareChangesOnlyRed)
{
    const int w = 32, h = 24;
    const Image src = noise(w, h, 3);
    auto p = defaults("MP_calcPixelChannelSmooth");
    // Rows 1 to 3 are the shares of red, green and blue. Green and blue must come back exactly,
    // not just within a rounding step, so a share of 0 may not send a channel through a lossy
    // calculation.
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelChannelSmooth", w, h, src, dst, p.get()), 0);
    int redChanged = 0;
    for (std::size_t i = 0; i < src.size(); i += 3) {
        redChanged += dst[i] != src[i];
        ASSERT_EQ(dst[i + 1], src[i + 1]);
        ASSERT_EQ(dst[i + 2], src[i + 2]);
    }
    // The image has 768 pixels and 2304 values. 2304 / 6 is 384, so more than half of the pixels
    // need a changed red value.
    EXPECT_GT(redChanged, int(src.size() / 6));
}

TEST_F(SmoothContrast, AWindowWithoutSamplesKeepsTheSourcePixel)
{
    // Radius 1 forced up from 0 while the step is 4: the top row's window
    // starts below the image's second row and finds nothing.
    const int w = 16, h = 12;
    const Image src = noise(w, h, 9, 1000, 60000);
    for (const char *name : {"MP_calcPixelChannelSmooth", "MP_calcPixelImageSmooth", "MP_calcPixelVeilingGlare",
                             "MP_calcPixelColorContrast", "MP_calcPixelColorSmooth", "MP_calcPixelImageBloom"}) {
        SCOPED_TRACE(name);
        auto p = defaults(name);
        p->p[0][0] = 0.001f;
        p->previewscalingfactor = 1.0f;
        p->loopstep = 4;
        p->p[1][0] = 1.0f;
        // The widths depend on the radius and the step, so they are calculated after both are set.
        // The call is made by hand because the operator below is called directly.
        MP_calcKernelWidths(1, p.get());
        // The destination starts at 0, so a top row that was skipped, and not copied from the
        // source, would fail the comparison with the noise.
        Image in = src, dst(src.size(), 0);
        ASSERT_EQ(MP_getKernelOperator(name)(w, h, in.data(), dst.data(), 6, 6, p.get()), 0);
        // w * 3 = 48 values are the top row alone. Rows further down may find samples in their
        // windows and are free to change.
        for (int x = 0; x < w * 3; ++x)
            ASSERT_EQ(dst[x], src[x]) << x;
    }
}

TEST_F(SmoothContrast, FlatAreasStayAndPanoramaWrapsTheLeftEdge)
{
    const int w = 24, h = 8;
    const Image grey = flat(w, h, 30000, 30000, 30000);
    for (const char *name : {"MP_calcPixelImageSmooth", "MP_calcPixelChannelSmooth", "MP_calcPixelColorSmooth"}) {
        SCOPED_TRACE(name);
        auto p = defaults(name);
        Image dst;
        ASSERT_EQ(runNamed(name, w, h, grey, dst, p.get()), 0);
        // The mean of equal values is that value again, so only rounding may show, at most one
        // code.
        EXPECT_LE(worstDifference(dst, grey), 1);
    }
    // A bright last column: only in panorama mode does the first column see it.
    Image edge = flat(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            edge[(std::size_t(y) * w + w - 1) * 3 + c] = 21000;
    auto p = defaults("MP_calcPixelImageSmooth");
    p->p[1][0] = 1.0f;
    Image plain, pano;
    ASSERT_EQ(runNamed("MP_calcPixelImageSmooth", w, h, edge, plain, p.get()), 0);
    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(runNamed("MP_calcPixelImageSmooth", w, h, edge, pano, p.get()), 0);
    // The index 3 * 24 * 2 = 144 is the red value of the first pixel in the third row. Without
    // wrapping, its window sees only 20000 and the value stays exact; with wrapping, column 23 is
    // its left neighbour and the 21000 there pulls it up.
    EXPECT_EQ(plain[3 * w * 2], 20000);
    EXPECT_GT(pano[3 * w * 2], 20000);
}

TEST_F(SmoothContrast, SkySmoothingActsOnSkyColouredAreasOnly)
{
    // Left half sky blue, right half grey, both with noise.
    const int w = 32, h = 16;
    Image src(std::size_t(w) * h * 3);
    std::mt19937 rng(8);
    std::uniform_int_distribution<int> jitter(-1500, 1500);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int base[3] = {x < w / 2 ? 25000 : 37000, x < w / 2 ? 32000 : 37000, x < w / 2 ? 48000 : 37000};
            // The base values run from 25000 to 48000, so with the jitter they stay between 23500
            // and 49500 and the cast can't wrap. The standard doesn't fix how
            // uniform_int_distribution maps its numbers, so pixels may differ between standard
            // libraries; the checks below use margins for that reason.
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(base[c] + jitter(rng));
        }
    auto p = defaults("MP_calcPixelSkySmooth");
    p->p[0][0] = 0.02f;
    p->p[1][0] = 1.0f;
    Image plain;
    ASSERT_EQ(runNamed("MP_calcPixelSkySmooth", w, h, src, plain, p.get()), 0);
    // Away from the border between the halves.
    double skyChange = 0.0, greyChange = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (std::size_t(y) * w + x) * 3 + c;
                const int change = std::abs(int(plain[i]) - int(src[i]));
                // Columns 14 to 18 are left out because windows there reach into the other half.
                // That leaves 14 sky columns and 13 grey ones, near enough to compare the plain
                // sums.
                if (x < w / 2 - 2)
                    skyChange += change;
                else if (x > w / 2 + 2)
                    greyChange += change;
            }
    EXPECT_GT(skyChange, 20.0 * greyChange);
    // The masked path differs by at most a step of the hue gate and the
    // opacity's share.
    p->p[3][1] = 99.99f;
    Image masked;
    ASSERT_EQ(runNamed("MP_calcPixelSkySmooth", w, h, src, masked, p.get()), 0);
    EXPECT_LE(worstDifference(masked, plain), 30);
}

// --- veiling glare, local contour, colour contrast, chroma balance ---------------

TEST_F(SmoothContrast, VeilingGlareAtStrengthZeroReturnsTheSourceExactly)
{
    const int w = 30, h = 20;
    const Image src = noise(w, h, 11);
    auto p = defaults("MP_calcPixelVeilingGlare");
    p->p[1][0] = 0.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelVeilingGlare", w, h, src, dst, p.get()), 0);
    EXPECT_EQ(dst, src);
    // At full strength contrast to the local mean grows.
    p->p[1][0] = 1.0f;
    ASSERT_EQ(runNamed("MP_calcPixelVeilingGlare", w, h, src, dst, p.get()), 0);
    EXPECT_NE(dst, src);
}

TEST_F(SmoothContrast, LocalContourStep)
{
    // The factor 1.5 takes 0.5 to 0.75 for a difference of 1/30, and the sign of the difference
    // makes no change. A channel at 0 stays 0, and 0.9 with a large difference ends at the cap of
    // 1.
    EXPECT_NEAR(MP_localContourChannel(0.5f, 1.0f / 30.0f, 1.5f), 0.75f, 1e-5f);
    EXPECT_NEAR(MP_localContourChannel(0.5f, -1.0f / 30.0f, 1.5f), 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(MP_localContourChannel(0.0f, 0.3f, 1.5f), 0.0f);
    EXPECT_FLOAT_EQ(MP_localContourChannel(0.9f, 0.5f, 1.5f), 1.0f);

    // Neutral strength leaves the image (up to the write), black stays black.
    const int w = 30, h = 20;
    Image src = noise(w, h, 21);
    for (int x = 0; x < 10; ++x)
        for (int c = 0; c < 3; ++c)
            src[std::size_t(x) * 3 + c] = 0;
    auto p = defaults("MP_calcPixelLocalContour");
    p->p[1][0] = 0.5f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelLocalContour", w, h, src, dst, p.get()), 0);
    EXPECT_LE(worstDifference(dst, src), 1);
    p->p[1][0] = 1.0f;
    ASSERT_EQ(runNamed("MP_calcPixelLocalContour", w, h, src, dst, p.get()), 0);
    // The 30 counts channel values, the 10 black pixels times 3, and not the image width, which
    // happens to be 30 as well.
    for (int x = 0; x < 30; ++x)
        ASSERT_EQ(dst[std::size_t(x)], 0);
    EXPECT_NE(dst, src);
}

TEST_F(SmoothContrast, ColourContrastAtNeutralStrengthHalvesDeepShadows)
{
    // Luminance 65 / 65535 (about 0.001): each channel is multiplied by
    // l / (l + 0.001), about one half.
    const int w = 16, h = 12;
    // 66 in each channel gives luminance 65 because the integer weights add up to 16382 and not
    // 16384: (16382 * 66) >> 14 = 65. The factor is then 0.498, and 66 becomes about 33.
    const Image dark = flat(w, h, 66, 66, 66);
    auto p = defaults("MP_calcPixelColorContrast");
    p->p[1][0] = 0.25f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelColorContrast", w, h, dark, dst, p.get()), 0);
    for (unsigned short v : dst)
        ASSERT_NEAR(v, 33, 1);
    // Brighter areas keep their value up to the same factor, close to 1.
    const Image bright = flat(w, h, 40000, 40000, 40000);
    ASSERT_EQ(runNamed("MP_calcPixelColorContrast", w, h, bright, dst, p.get()), 0);
    // The integer luminance is repeated here, with the same weight sum of 16382: 40000 gives
    // 39995, or 0.6103 of the range, and the expected value is about 39935.
    const double l = double((16382 * 40000) >> 14) / 65535.0;
    for (unsigned short v : dst)
        ASSERT_NEAR(v, 40000.0 * l / (l + 0.001), 1.0);
}

// The chroma balance of one pixel as its steps read, in double precision.
std::array<double, 3> chromaBalanceReference(const unsigned short *px, double slider, int n, const MP_Params &p)
{
    const double a = slider * 0.1;
    // The exponent of the closing curve grows with slider and iterations: 1.25 at slider 0, 1.625
    // at slider 0.5 with 10 iterations, 2.75 at slider 1 with 20. It stays above 0, so the power
    // of a zero logarithm is 0.
    const double e = (slider * 0.1 * 1.5 * n / 20.0 + 0.5 - 0.375) * 10.0;
    // Scales the curve so that a full channel stays full: log(1 + 1) to the power e, times h, is
    // 1.
    const double h = 1.0 / std::pow(std::log(2.0), e);
    auto lum = [&](double r, double g, double b) { return p.lumr * r + p.lumg * g + p.lumb * b; };
    const double o[3] = {px[0] / 65535.0, px[1] / 65535.0, px[2] / 65535.0};
    const double l0 = lum(o[0], o[1], o[2]);
    // Below a luminance of 1/15 each iteration acts only in part, and at black f is 0, so the
    // channels are left as they are.
    const double f = std::min(l0 * 15.0, 1.0);
    double c[3] = {o[0], o[1], o[2]};
    for (int i = 0; i < n; ++i) {
        const double l = lum(c[0], c[1], c[2]);
        double q[3], nn[3];
        for (int k = 0; k < 3; ++k)
            q[k] = c[k] * c[k] + 0.001;
        // The step along q is scaled to the length of q and gets smaller as the pixel gets
        // brighter. With the slider at 0, a is 0 and the channels don't move, but the closing
        // curve still applies.
        const double alpha = std::sqrt((1.0 - l) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2])) * a;
        for (int k = 0; k < 3; ++k)
            nn[k] = std::max(c[k] - alpha * q[k], 0.001);
        // The floor of 0.001 on nn keeps this divisor above 0. The scaling gives nn a luminance of
        // l * f, and the mix below adds (1 - f) * l, so an iteration keeps the luminance l unless
        // a channel reaches the cap of 1.
        const double rho = l * f / lum(nn[0], nn[1], nn[2]);
        for (int k = 0; k < 3; ++k)
            c[k] = std::min(1.0, (1.0 - f) * c[k] + nn[k] * rho);
    }
    // The assignment inside the sum stores each curved channel and adds it to qs in one step. The
    // channel is first cut down to a whole code, as a table index would be.
    double Q[3], qs = 0.0;
    for (int k = 0; k < 3; ++k)
        qs += Q[k] = std::pow(std::log(std::floor(c[k] * 65535.0) / 65535.0 + 1.0), e) * h;
    // The curved channels are scaled back to the sum the channels had before the curve. Only black
    // gives a sum of 0, and the factor 1 then avoids dividing 0 by 0.
    const double v = qs > 0.0 ? (c[0] + c[1] + c[2]) / qs : 1.0;
    return {std::min(Q[0] * v, 1.0) * 65535.0, std::min(Q[1] * v, 1.0) * 65535.0, std::min(Q[2] * v, 1.0) * 65535.0};
}

TEST_F(SmoothContrast, ChromaBalanceFollowsItsStepsAndKeepsBlack)
{
    Image src = {0, 0, 0, 30000, 30000, 30000, 60000, 5000, 5000, 1000, 50000, 3000, 2000, 1500, 1800};
    for (float slider : {0.0f, 0.5f, 1.0f}) {
        for (float iterations : {0.0f, 0.49f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << slider << " " << iterations);
            auto p = defaults("MP_calcPixelBalanceChroma");
            p->p[0][0] = slider;
            p->p[1][0] = iterations;
            Image dst;
            ASSERT_EQ(runNamed("MP_calcPixelBalanceChroma", 5, 1, src, dst, p.get()), 0);
            // The iteration count the operator is expected to derive: 0 gives 1, 0.49 gives
            // int(9.41) + 1 = 10, and 1 gives int(19.1) + 1 = 20.
            const int n = int(iterations * 19.0f + 0.1f) + 1;
            EXPECT_EQ(dst[0], 0);
            EXPECT_EQ(dst[1], 0);
            EXPECT_EQ(dst[2], 0);
            for (int i = 1; i < 5; ++i) {
                const auto ref = chromaBalanceReference(&src[std::size_t(i) * 3], slider, n, *p);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(dst[std::size_t(i) * 3 + k], ref[std::size_t(k)], 3.0) << i << " " << k;
            }
        }
    }
}

// --- masked local contrast -------------------------------------------------------

TEST_F(SmoothContrast, MaskViewShowsTheGreyMaskAndTheInvertFlagStartsAt06)
{
    const int w = 32, h = 24;
    const Image src = gradient(w, h);
    // An ASSERT can't be used in this lambda because it returns an image and the macro returns
    // nothing. A failed run is recorded and the checks below go on.
    auto run = [&](float invert) {
        auto p = defaults("MP_calcPixelMaskLocalContrast");
        p->p[5][0] = invert;
        p->p[6][0] = 1.0f; // the view at 100 %
        Image dst;
        EXPECT_EQ(runNamed("MP_calcPixelMaskLocalContrast", w, h, src, dst, p.get()), 0);
        return dst;
    };
    const Image kept = run(0.59f);
    const Image inverted = run(0.6f);
    int spread = 0;
    for (std::size_t i = 0; i < kept.size(); i += 3) {
        // Grey: the mask in all three channels.
        ASSERT_EQ(kept[i], kept[i + 1]);
        ASSERT_EQ(kept[i], kept[i + 2]);
        ASSERT_EQ(inverted[i], inverted[i + 2]);
        // (16383 M >> 14) + (16383 (65535 - M) >> 14): within a few codes of 65535.
        const int sum = int(kept[i]) + int(inverted[i]);
        ASSERT_GE(sum, 65528);
        ASSERT_LE(sum, 65535);
        spread = std::max(spread, int(kept[i]));
    }
    // An empty mask would pass the grey and the sum checks, so at least one pixel must have a mask
    // value above 30000.
    EXPECT_GT(spread, 30000);

    // Below 3 / 16384 no view is drawn.
    auto p = defaults("MP_calcPixelMaskLocalContrast");
    p->p[6][0] = 2.0f / 16384.0f;
    Image noView;
    ASSERT_EQ(runNamed("MP_calcPixelMaskLocalContrast", w, h, src, noView, p.get()), 0);
    auto q = defaults("MP_calcPixelMaskLocalContrast");
    Image plain;
    ASSERT_EQ(runNamed("MP_calcPixelMaskLocalContrast", w, h, src, plain, q.get()), 0);
    EXPECT_EQ(noView, plain);
    EXPECT_NE(plain, src);
}

// --- bloom and neon -------------------------------------------------------------------

TEST_F(SmoothContrast, BloomAtStrengthZeroAndNeonAtNoIntensityLeaveTheImage)
{
    const int w = 30, h = 20;
    const Image src = noise(w, h, 31);
    auto bloom = defaults("MP_calcPixelImageBloom");
    bloom->p[1][0] = 0.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelImageBloom", w, h, src, dst, bloom.get()), 0);
    EXPECT_LE(worstDifference(dst, src), 1);
    auto neon = defaults("MP_calcPixelNeonLight");
    // Both rows have to be 0: row 0 would add the glow, and row 2 would darken the image by its
    // exponent.
    neon->p[0][0] = 0.0f;
    neon->p[2][0] = 0.0f;
    ASSERT_EQ(runNamed("MP_calcPixelNeonLight", w, h, src, dst, neon.get()), 0);
    EXPECT_LE(worstDifference(dst, src), 1);
}

TEST_F(SmoothContrast, NeonAtFullDarkeningTakesHalfToAlmostBlack)
{
    const Image half = flat(8, 8, 32768, 32768, 32768);
    auto p = defaults("MP_calcPixelNeonLight");
    p->p[0][0] = 0.0f;
    p->p[2][0] = 1.0f; // exponent 11
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelNeonLight", 8, 8, half, dst, p.get()), 0);
    // Half to the power 11 is 1 / 2048, so the expected value is about 32 codes and not quite
    // black.
    const double expected = std::pow(32768.0 / 65535.0, 11.0) * 65535.0; // about 0.0005
    for (unsigned short v : dst)
        ASSERT_NEAR(v, expected, 1.0);
    // A pixel of the target colour glows; with the glow added the red rises.
    const Image red = flat(8, 8, 40000, 8000, 8000);
    p->p[0][0] = 0.5f;
    p->p[2][0] = 0.0f;
    ASSERT_EQ(runNamed("MP_calcPixelNeonLight", 8, 8, red, dst, p.get()), 0);
    EXPECT_GT(dst[0], 60000);
}

TEST_F(SmoothContrast, NeonWithoutItsScratchBufferFailsWithoutWriting)
{
    MP_ClearBuffer();
    // A limit of 1 byte refuses every request that isn't empty. The buffer was dropped first, so
    // the operator has to ask for it; the callback is taken off in TearDown.
    s_refuseFrom = 1;
    MP_setAllocRefusal(refuseFrom);
    auto p = defaults("MP_calcPixelNeonLight");
    const Image src = noise(8, 8, 1);
    Image dst;
    EXPECT_EQ(runNamed("MP_calcPixelNeonLight", 8, 8, src, dst, p.get()), -1);
    EXPECT_EQ(dst, Image(src.size(), 4321));
}

// --- brightness, contrast and gamma ------------------------------------------------

TEST_F(SmoothContrast, BasicToolsContrastAtItsMaximumSplitsAroundTheMiddle)
{
    Image src;
    const float values[] = {0.0f, 0.1f, 0.2f, 0.8f, 0.9f, 1.0f};
    for (float v : values)
        for (int c = 0; c < 3; ++c)
            src.push_back((unsigned short)(v * 65535.0f + 0.5f));
    auto p = defaults("MP_calcPixelBasicTools");
    p->p[1][0] = 1.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelBasicTools", 6, 1, src, dst, p.get()), 0);
    // The first nine values are the pixels at 0, 0.1 and 0.2, the last nine those at 0.8, 0.9 and
    // 1. Nothing is claimed about values between 0.2 and 0.8.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dst[std::size_t(i)], 0) << i;
    for (int i = 9; i < 18; ++i)
        EXPECT_EQ(dst[std::size_t(i)], 65535) << i;

    // Neutral sliders: at most two steps lower; a mask of 0 at most one.
    const Image ramp = noise(64, 16, 2);
    auto n = defaults("MP_calcPixelBasicTools");
    ASSERT_EQ(runNamed("MP_calcPixelBasicTools", 64, 16, ramp, dst, n.get()), 0);
    // The bounds are one-sided: rounding may only lower a value. The sum with 2 is done in int, so
    // it doesn't wrap for values near 65535.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ASSERT_TRUE(dst[i] <= ramp[i] && dst[i] + 2 >= ramp[i]) << i;
    auto zero = defaults("MP_calcPixelBasicTools");
    // The curve row holds its points as x, y pairs, so the odd places are the heights. With all
    // six at 0 the mask is 0 everywhere, and the extreme brightness and gamma set below must have
    // no effect.
    for (int i = 0; i < 6; ++i)
        zero->p[3][2 * i + 1] = 0.0f;
    zero->p[0][0] = 1.0f;
    zero->p[2][0] = 0.0f;
    ASSERT_EQ(runNamed("MP_calcPixelBasicTools", 64, 16, ramp, dst, zero.get()), 0);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ASSERT_TRUE(dst[i] <= ramp[i] && dst[i] + 1 >= ramp[i]) << i;
}

TEST_F(SmoothContrast, BasicToolsGammaEndsAndBrightness)
{
    // One channel value through the gamma slider's ends (mask 1, b = 0,
    // k = 1), and the brightness slider at its maximum.
    struct Row {
        float brightness, gamma, in, out;
    } rows[] = {
        {0.5f, 0.0f, 0.5f, 0.0634f}, {0.5f, 0.0f, 0.25f, 0.0040f}, {0.5f, 1.0f, 0.5f, 0.99654f},
        {0.5f, 1.0f, 0.0f, 0.0f},    {1.0f, 0.5f, 0.3f, 1.0f},
    };
    // Read as powers, the table has an exponent of about 3.98 at gamma 0 (0.5 gives 0.0634, 0.25
    // gives 0.0040) and about 0.005 at gamma 1 (0.5 gives 0.99654). Black stays black even with
    // the tiny exponent.
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.brightness << " " << r.gamma << " " << r.in);
        auto p = defaults("MP_calcPixelBasicTools");
        p->p[0][0] = r.brightness;
        p->p[2][0] = r.gamma;
        const auto v = (unsigned short)(r.in * 65535.0f);
        const Image src = flat(4, 2, v, v, v);
        Image dst;
        ASSERT_EQ(runNamed("MP_calcPixelBasicTools", 4, 2, src, dst, p.get()), 0);
        for (unsigned short o : dst)
            ASSERT_NEAR(o / 65535.0, r.out, 0.0006);
        // The masked worker (opacity just below 100 %) computes the same
        // pixel by the per-pixel path: within the opacity's share.
        p->p[4][1] = 99.99f;
        Image masked;
        ASSERT_EQ(runNamed("MP_calcPixelBasicTools", 4, 2, src, masked, p.get()), 0);
        // The opacity leaves out 0.01 % of the change, at most 6.6 codes over the full range, and
        // the limit of 8 leaves a little room for rounding.
        EXPECT_LE(worstDifference(masked, dst), 8);
    }
}

// --- shared band workers ------------------------------------------------------------

TEST_F(SmoothContrast, MaskOverlayMixesTheCurvedMaskIntoTheImage)
{
    const int w = 4, h = 2;
    Image image = {1000, 2000, 3000, 60000, 50000, 40000, 0, 0, 0, 65535, 65535, 65535,
                   5, 6, 7, 8, 9, 10, 30000, 30000, 30000, 100, 200, 300};
    std::vector<unsigned short> lum = {0, 65535, 30000, 40000, 1, 2, 3, 4};
    std::vector<unsigned short> mask = {65535, 0, 32768, 16384, 65535, 65535, 0, 1000};
    auto p = block();
    fullMask(*p, 2);
    TaskFuncParams curveJob{};
    curveJob.params = p.get();
    // The overlay reads its curve from this table, so the table has to be filled before the
    // workers run. It gets one entry for each of the 65536 luminance codes.
    MP_runBands(&MP_MT_FillCurveTableRow2, curveJob, 65536, 4);
    // The workers take their images and sizes from this one shared state, as bare pointers. The
    // vectors must outlive each call of MP_runBands.
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.width = w;
    st.height = h;
    st.destination = image.data();
    st.luminance = lum.data();
    st.maskPlane = mask.data();
    st.maskViewCurve = MP_curveTable;
    st.maskViewGeometryRow = 9;
    for (int b : {16384, 8192}) {
        // The overlay writes into the image it reads, so each amount starts from a new copy and
        // the destination pointer is set again.
        Image out = image;
        st.destination = out.data();
        st.maskViewAmount = b;
        TaskFuncParams job{};
        job.params = p.get();
        job.shared = &MP_neighbourhoodState;
        MP_runBands(&MP_MT_ShowMaskOverlay, job, h, 2);
        for (int i = 0; i < w * h; ++i) {
            // The curve is 1 at every luminance, so lum has no part in the expected value. For the
            // third pixel, black with mask 32768, the inner shift gives 32766; the result is 32766
            // at amount 16384 and 16383 at amount 8192.
            const int g = b * int((std::int64_t(16383) * mask[std::size_t(i)]) >> 14);
            for (int c = 0; c < 3; ++c) {
                const int v = image[std::size_t(i) * 3 + c];
                ASSERT_EQ(out[std::size_t(i) * 3 + c], (g + v * (16384 - b)) >> 14) << i;
            }
        }
    }
}

TEST_F(SmoothContrast, LuminancePlaneWorkersWeighTheChannels)
{
    const int w = 3, h = 2;
    Image image = {65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 1000, 2000, 3000, 65535, 65535, 65535, 0, 0, 0};
    Image weights(image.size(), 32767); // channel weights of one half each
    std::vector<unsigned short> a(6), b(6);
    auto p = block();
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.width = w;
    st.height = h;
    st.source = image.data();
    // Without a pre-smoothed copy both workers read the image itself and must fill their planes
    // with the same values.
    st.preSmoothed = nullptr;
    TaskFuncParams job{};
    job.params = p.get();
    job.shared = &MP_neighbourhoodState;
    st.luminance = a.data();
    MP_runBands(&MP_MT_CalcSourceLuminancePlane, job, h, 2);
    st.luminance = b.data();
    MP_runBands(&MP_MT_CalcMaskLuminancePlane, job, h, 2);
    // Cut to integers the weights are 4898, 9617 and 1867. Their sum is 16382, so white comes out
    // as 65527 and not 65535.
    const int wr = int(0.299f * 16384.0f), wg = int(0.587f * 16384.0f), wb = int(0.114f * 16384.0f);
    for (int i = 0; i < 6; ++i) {
        const unsigned short *s = &image[std::size_t(i) * 3];
        const int expected = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
        EXPECT_EQ(a[std::size_t(i)], expected) << i;
        EXPECT_EQ(b[std::size_t(i)], expected) << i;
    }
    // The pre-smoothed copy counts only while the pre-pass flag word is set:
    // then each pixel is (R R' + G G' + B B') >> 15 with its channel weights.
    st.preSmoothed = weights.data();
    MP_runBands(&MP_MT_CalcMaskLuminancePlane, job, h, 2);
    // Pixel 4 is white and tells the two ways apart: the image gives 65527, while the product with
    // the copy would be capped at 65535. Setting the pointer alone must not switch to the copy.
    EXPECT_EQ(b[4], a[4]);
    MP_UI_SetPrePassFlags(0x20);
    // The plane pointer still names b here, so the mask plane goes there. It is moved to a before
    // the source plane is calculated.
    MP_runBands(&MP_MT_CalcMaskLuminancePlane, job, h, 2);
    st.luminance = a.data();
    MP_runBands(&MP_MT_CalcSourceLuminancePlane, job, h, 2);
    // TearDown doesn't clear the flag word, and preSmoothed points into a vector of this test, so
    // both are put back here.
    MP_UI_SetPrePassFlags(0);
    st.preSmoothed = nullptr;
    for (int i = 0; i < 6; ++i) {
        const unsigned short *s = &image[std::size_t(i) * 3];
        // The sum for white is over 6.4 billion, more than 32 bits hold, hence the 64-bit
        // products, and it has to be capped. Pixel 3 shows the ordinary case: 6000 * 32767 >> 15 =
        // 5999.
        EXPECT_EQ(b[std::size_t(i)], std::min<std::int64_t>(65535, (std::int64_t(s[0]) * 32767 + std::int64_t(s[1]) * 32767 + std::int64_t(s[2]) * 32767) >> 15)) << i;
        // The source plane reads the pre-smoothed copy itself.
        EXPECT_EQ(a[std::size_t(i)], (wr * 32767 + wg * 32767 + wb * 32767) >> 14) << i;
    }
}

} // namespace smoothcontrast_test

namespace smoothcontrast_test {

// Runs the operator with the fast paths off and on and expects the same
// codes: random input, widths around the window plus eight, a single column
// and row, a sampling step above 1, panorama, windows that cross the sides
// and an image smaller than the operator's halo; each without a layer effect
// (the plain worker), with a layer method, and with a reduced opacity inside
// a soft ellipse of the geometry row (the masked worker).
void expectRowLoopGivesThePerPixelCodes(const char *name, int layerRow, int geometryRow, unsigned seed)
{
    struct Case {
        float radius;
        int loopstep;
        int w, h;
    };
    const Case cases[] = {{0.01f, 1, 1, 1},  {0.01f, 1, 9, 1},  {0.01f, 1, 1, 9},  {0.01f, 1, 12, 5},
                          {0.01f, 1, 13, 6}, {0.01f, 1, 29, 7}, {0.05f, 1, 40, 9}, {0.05f, 1, 37, 30},
                          {0.05f, 3, 61, 17}, {0.1f, 2, 150, 5}, {0.5f, 1, 7, 5},
                          // windows across both sides, on steps 2 and 3
                          {0.05f, 2, 45, 41}, {0.1f, 3, 70, 60},
                          // more than one block of columns, a radius forced up to 1 on step 4
                          {0.02f, 4, 1100, 9}, {0.001f, 4, 21, 13},
                          // a whole-window group of eight whose last window reaches one column
                          // past the right side (reach 5 on step 1, 24 on step 2)
                          {0.01f, 1, 20, 7}, {0.05f, 2, 55, 41}};
    struct Layer {
        float mode, opacity;
        bool ellipse;
    };
    const Layer layers[] = {{0, 100, false}, {3, 100, false}, {0, 60, true}};
    // 17 sizes, 3 layer settings and 2 panorama modes make 102 settings, each run twice. A new
    // case therefore adds 12 runs for each operator tested this way.
    for (const Case &c : cases)
        for (const Layer &layer : layers)
            for (int pano = 0; pano <= 1; ++pano) {
                SCOPED_TRACE(testing::Message() << name << " " << c.radius << " step " << c.loopstep << " " << c.w
                                                << " x " << c.h << " pano " << pano << " layer " << layer.mode
                                                << " / " << layer.opacity << (layer.ellipse ? " ellipse" : ""));
                MP_UI_SetPanoramaMode(pano);
                // The seed depends on the size and the operator's own number only, so the layer
                // and panorama variants of one size share their input.
                const Image src = noise(c.w, c.h, unsigned(c.w) * seed + unsigned(c.h));
                Image want, got;
                // The pass with the fast paths off fills want, the other fills got. Each gets a
                // new block with the same values, so the switch is the only thing that differs.
                for (bool lanes : {false, true}) {
                    auto p = defaults(name);
                    p->p[0][0] = c.radius;
                    p->loopstep = c.loopstep;
                    p->p[layerRow][0] = layer.mode;
                    p->p[layerRow][1] = layer.opacity;
                    if (layer.ellipse) {
                        // Only the first 8 of the row's 12 values are replaced; the others keep
                        // their defaults.
                        const float set[8] = {1.0f, 0.3f, 0.25f, 0.5f, 0.5f, 1.0f, 0.45f, 0.5f};
                        std::copy(set, set + 8, p->p[geometryRow]);
                    }
                    MP_setFastPaths(lanes);
                    // On a failure this leaves only the helper, not the test that called it, and
                    // the fast paths may still be off; TearDown turns them on again.
                    ASSERT_EQ(runNamed(name, c.w, c.h, src, lanes ? got : want, p.get()), 0);
                }
                MP_setFastPaths(true);
                EXPECT_EQ(got, want);
                // A single pixel has no neighbours to mix in, so it may come back unchanged. The
                // runs with the ellipse are also exempt from this check, but not from the exact
                // comparison above.
                if (c.w * c.h > 1 && !layer.ellipse) {
                    EXPECT_NE(got, src);
                }
            }
}

// The edge-preserving smoothing's row loop over eight pixels at a time.
TEST_F(SmoothContrast, ImageSmoothRowLoopGivesThePerPixelCodes)
{
    expectRowLoopGivesThePerPixelCodes("MP_calcPixelImageSmooth", 3, 4, 31);
}

// The bloom's window sums of eight neighbouring pixels at once.
TEST_F(SmoothContrast, BloomEightPixelSumsGiveThePerPixelCodes)
{
    // The rows are one higher than for the edge-preserving smoothing because the bloom has a third
    // slider ahead of its masking curve. The geometry row follows the layer row in both calls.
    expectRowLoopGivesThePerPixelCodes("MP_calcPixelImageBloom", 4, 5, 17);
}

} // namespace smoothcontrast_test
