// Operators whose main pass hands its rows out in pieces (the fast paths)
// give the bits of the band waves they replace (fast paths off), on every
// engine thread count, make the same progress reports, and leave the rows of
// a stopped run either done or as they were.
#include "tests/engine/curves/LensTestSupport.h"

#include "engine/top/MP_dispatch.h"
#include "engine/shared/MP_fastpaths.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace rowpieces_test {

using namespace lens_test;

// What a run stopped at its first progress report leaves in dst.
enum class Stopped {
    Untouched, // the result is gathered in the scratch buffer
    FirstWave, // the main pass writes dst and makes the first report
    Either,    // a pre-pass may make the first report: no count of rows
};

struct Operator {
    const char *name;
    void (*defaults)(MP_Params &p);
    int layerRow;
    Stopped stopped;
};

const Operator kOperators[] = {
    {"MP_calcPixelRadialBlur", [](MP_Params &p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.55f; }, 2, Stopped::Untouched},
    {"MP_calcPixelDirSharpen", [](MP_Params &p) { p.p[0][0] = 0.5f; line(p, 1, 0.4f, 0.55f, 0.6f, 0.45f); fullMask(p, 2); }, 3, Stopped::Untouched},
    {"MP_calcPixelDirBlur", [](MP_Params &p) { p.p[0][0] = 0.8f; line(p, 1, 0.4f, 0.55f, 0.6f, 0.45f); fullMask(p, 2); }, 3, Stopped::Untouched},
    {"MP_calcPixelHorBlur", [](MP_Params &p) { line(p, 1, 0.4f, 0.5f, 0.6f, 0.5f); fullMask(p, 2); }, 3, Stopped::Either},
    {"MP_calcPixelVerBlur", [](MP_Params &p) { line(p, 1, 0.5f, 0.4f, 0.5f, 0.6f); fullMask(p, 2); }, 3, Stopped::Either},
    {"MP_calcPixelVignette", [](MP_Params &p) { p.p[0][0] = 0.45f; p.p[1][0] = 0.1f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; p.p[4][2] = 1; p.p[4][3] = 0.7f; p.p[4][4] = 1; }, 5, Stopped::FirstWave},
    {"MP_calcPixelCenterLight", [](MP_Params &p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; }, 4, Stopped::FirstWave},
    {"MP_calcPixelColorContrast", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; fullMask(p, 2); }, 3, Stopped::Untouched},
    {"MP_calcPixelImageBloom", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.387097f; fullMask(p, 3); }, 4, Stopped::Untouched},
    {"MP_calcPixelNeonLight", [](MP_Params &p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; p.p[2][0] = 0.1f; p.p[3][2] = 1.0f; p.p[3][3] = 0.2f; p.p[3][4] = 0.2f; }, 4, Stopped::Either},
};

// The layer row: normal at 100 % (plain worker) or a layer mode at 60 %
// (masked worker).
std::unique_ptr<MP_Params> parameters(const Operator &op, bool masked)
{
    auto p = block();
    op.defaults(*p);
    p->p[op.layerRow][0] = masked ? 3.0f : 0.0f;
    p->p[op.layerRow][1] = masked ? 60.0f : 100.0f;
    return p;
}

// The scratch buffer keeps what its last user left: a run that skipped rows
// would hand on the previous run's result for them. Each run starts from a
// buffer of the same pattern instead.
void poisonScratch(int w, int h)
{
    const std::int64_t bytes = std::int64_t(w) * h * 8;
    std::memset(MP_getScratchBuffer(bytes), 0xA5, std::size_t(bytes));
}

Image run(const Operator &op, bool masked, bool fast, int w, int h, const Image &src)
{
    MP_setFastPaths(fast);
    poisonScratch(w, h);
    auto p = parameters(op, masked);
    Image dst;
    EXPECT_EQ(runNamed(op.name, w, h, src, dst, p.get()), 0);
    return dst;
}

std::vector<float> g_reports;
void collect(int, float value) { g_reports.push_back(value); }
void stopAtFirstReport(int, float value)
{
    g_reports.push_back(value);
    MP_UI_SetStopFlag(1);
}

class RowPieces : public LensTest
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        MP_setProgressCallback(nullptr);
        g_reports.clear();
        LensTest::TearDown();
    }
};

TEST_F(RowPieces, PiecesGiveTheBitsOfTheBandWaves)
{
    // 1x1, odd widths on both sides of the blur's column blocks, tall and
    // thin (several waves and many pieces), one row.
    const int sizes[][2] = {{1, 1}, {3, 2}, {259, 67}, {13, 901}, {301, 1}, {37, 530}};
    const int threads[] = {1, 3, 8};
    unsigned seed = 5;
    for (const auto &size : sizes) {
        const int w = size[0], h = size[1];
        const Image src = noise(w, h, seed++);
        for (int t : threads) {
            MP_resetSettings(t, 1920, 1080);
            for (const Operator &op : kOperators)
                for (bool masked : {false, true}) {
                    SCOPED_TRACE(testing::Message() << op.name << " " << w << "x" << h << ", " << t << " threads"
                                                    << (masked ? ", masked" : ""));
                    const Image plain = run(op, masked, false, w, h, src);
                    const Image fast = run(op, masked, true, w, h, src);
                    ASSERT_EQ(fast.size(), plain.size());
                    std::size_t differing = 0;
                    for (std::size_t i = 0; i < fast.size(); ++i)
                        differing += fast[i] != plain[i];
                    EXPECT_EQ(differing, 0u);
                    if (w * h > 100) {
                        EXPECT_NE(fast, src);
                    }
                }
        }
    }
}

// 4 threads and 1100 rows: 4 waves; the vignette and the centre light report
// only after every fourth wave, the neon light after every eighth.
TEST_F(RowPieces, SameProgressReports)
{
    const int w = 23, h = 1100;
    const Image src = noise(w, h, 41);
    MP_setProgressCallback(collect);
    for (const Operator &op : kOperators) {
        SCOPED_TRACE(op.name);
        g_reports.clear();
        run(op, false, false, w, h, src);
        const std::vector<float> plain = g_reports;
        g_reports.clear();
        run(op, false, true, w, h, src);
        EXPECT_FALSE(plain.empty());
        EXPECT_EQ(g_reports, plain);
    }
}

// A stop at the first report: every row of dst is either done or as it was;
// an operator that gathers its result in the scratch buffer leaves dst as it
// was, one whose main pass writes dst has at least its first wave done. The
// remaining reports still come, as from the band waves.
TEST_F(RowPieces, StopLeavesRowsDoneOrAsTheyWere)
{
    const int w = 23, h = 1100;
    const Image src = noise(w, h, 43);
    const std::size_t rowValues = std::size_t(w) * 3;
    for (const Operator &op : kOperators) {
        SCOPED_TRACE(op.name);
        MP_setProgressCallback(nullptr);
        const Image full = run(op, false, true, w, h, src);
        MP_setProgressCallback(stopAtFirstReport);
        g_reports.clear();
        run(op, false, false, w, h, src);
        MP_UI_SetStopFlag(0);
        const std::vector<float> plainReports = g_reports;
        g_reports.clear();
        const Image stopped = run(op, false, true, w, h, src);
        MP_UI_SetStopFlag(0);
        EXPECT_EQ(g_reports, plainReports);
        int done = 0;
        for (int y = 0; y < h; ++y) {
            const std::ptrdiff_t at = std::ptrdiff_t(std::size_t(y) * rowValues);
            const auto first = stopped.begin() + at, last = first + std::ptrdiff_t(rowValues);
            const bool rowDone = std::equal(first, last, full.begin() + at);
            const bool untouched = std::all_of(first, last, [](unsigned short v) { return v == 4321; });
            ASSERT_TRUE(rowDone || untouched) << "row " << y;
            done += rowDone;
        }
        if (op.stopped == Stopped::FirstWave) {
            EXPECT_GE(done, h / 4);
        } else if (op.stopped == Stopped::Untouched) {
            EXPECT_EQ(done, 0);
        }
    }
}

} // namespace rowpieces_test
