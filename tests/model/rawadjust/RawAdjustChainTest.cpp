// The RAW adjustment chain with a recording runner: which operators run, in
// which order, with which parameter rows and progress spans; failures end
// the chain; the engine flags come back; the series' development.
#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "tests/model/rawadjust/RawAdjustTestSeries.h"
#include "model/rawadjust/RawAdjustChain.h"

#include "engine/top/MP_dispatch.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "tests/common/ResultHash.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
namespace rawadjustchaintest {

using D = SRawModuleData;

// One runner call as the chain made it. The parameter table is held by value, so a test can still
// read its rows after the chain has returned, when the pointer handed to the runner need not be
// valid any more.
struct Call {
    std::string kernel;
    MP_Params params;
    int step;
    float base, range;
    int panorama, verbose;
    bool inPlace;
};

// Takes the operator runner's place. Its members are static so that run can be handed over as a
// plain function; the price is state that outlives a test, which is why the fixture empties it in
// SetUp.
struct Recorder {
    static inline std::vector<Call> calls;
    // Optional body of the fake operator. It gets the name, the size and the destination, and its
    // return value becomes the operator's result. While it is empty, run reports success and
    // leaves the destination as it is.
    static inline std::function<int(const char *, int, int, unsigned short *)> act;
    static int run(OpenCLManager *, const char *name, int width, unsigned int height, unsigned short *source,
                   unsigned short *destination, unsigned int, unsigned int, MP_Params *params, int step, float base,
                   float range, bool, bool)
    {
        // The call is recorded before act runs, so an operator that fails still appears in the
        // list. Both flags are read here, in the middle of the chain, because afterwards they are
        // back at the caller's values.
        calls.push_back({name, *params, step, base, range, MP_UI_GetPanoramaMode(), MP_UI_GetVerbose(),
                         source == destination});
        return act ? act(name, width, int(height), destination) : 0;
    }
};

// Puts Recorder in the runner's place for one test. Runner, hook and engine settings are global to
// the process, so TearDown has to undo them; a null runner brings the real operators back, which
// RealOperatorsBrightenWithExposure uses on purpose.
class RawAdjustChain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        Recorder::calls.clear();
        Recorder::act = nullptr;
        SetRawAdjustKernelRunner(&Recorder::run);
    }
    void TearDown() override
    {
        SetRawAdjustKernelRunner(nullptr);
        Recorder::act = nullptr;
        MP_resetSettings(4, 1920, 1080);
    }
    // Three 16-bit channels per pixel. The width is widened first, so the product is computed in
    // size_t and not in int.
    std::vector<std::uint16_t> image(int w, int h, std::uint16_t v = 20000)
    {
        return std::vector<std::uint16_t>(std::size_t(w) * h * 3, v);
    }
    // Runs the chain on a uniform grey source of 20000 with a zeroed work buffer, so a missing
    // copy shows at once. Both size pairs are equal here; the second one is the size of the two
    // arrays. The members keep both pictures for the checks that follow.
    int runChain(const D &record, int w = 8, int h = 6)
    {
        m_source = image(w, h);
        m_buffer = image(w, h, 0);
        return RawAdjustOnBuffer(record, w, h, w, h, m_source.data(), m_buffer.data(), -1, 0.0f, 1.0f, 1.0f);
    }
    static std::vector<std::string> kernels()
    {
        std::vector<std::string> out;
        for (const Call &c : Recorder::calls)
            out.push_back(c.kernel);
        return out;
    }
    std::vector<std::uint16_t> m_source, m_buffer;
};

// With nothing to do the chain must still fill the work buffer and bring the progress mark to its
// end; a caller that reads the buffer would otherwise get the zeros runChain put there.
TEST_F(RawAdjustChain, NeutralRecordOnlyCopies)
{
    ASSERT_EQ(runChain(RawAdjustNeutralData()), 0);
    EXPECT_TRUE(Recorder::calls.empty());
    EXPECT_EQ(m_buffer, m_source);
    EXPECT_FLOAT_EQ(MP_UI_GetProgressMark(), 1.0f);
    // Equal white-balance channels run no white balance, whatever their value.
    D grey = RawAdjustNeutralData();
    for (D::EValueFloat v : {D::eWHITEBALANCE_RED, D::eWHITEBALANCE_GREEN, D::eWHITEBALANCE_BLUE})
        grey.Set(v, 0.7f);
    ASSERT_EQ(runChain(grey), 0);
    EXPECT_TRUE(Recorder::calls.empty());
}

// Two steps are enough to see how progress is shared: each span is the step's weight over the
// total, and the second starts where the first ends. 131.2 / 976.301 is about 0.134 and 845.1 /
// 976.301 about 0.866.
TEST_F(RawAdjustChain, ExposureAndClarityRowsAndSpans)
{
    D r = RawAdjustNeutralData();
    r.Set(D::eEXPOSE_EV, 0.6f);
    r.Set(D::eDETAIL_CLARITY, 0.4f);
    ASSERT_EQ(runChain(r), 0);
    ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelExposureValue", "MP_calcPixelLocalContrast"}));
    const MP_Params &ev = Recorder::calls[0].params;
    EXPECT_FLOAT_EQ(ev.p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(ev.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(ev.p[2][0], 0.0f);
    EXPECT_FLOAT_EQ(ev.p[2][1], 100.0f);
    EXPECT_TRUE(std::all_of(std::begin(ev.p[3]), std::end(ev.p[3]), [](float v) { return v == 0.0f; }));
    const MP_Params &lc = Recorder::calls[1].params;
    EXPECT_FLOAT_EQ(lc.p[0][0], 1.0f);
    EXPECT_NEAR(lc.p[1][0], 0.3f, 1e-6f);
    // Six pairs with the first number rising from 0 to 1 in steps of 0.2. For clarity 0.4 the
    // second number is 0.25 at both ends and 0.3125 at the four inner points.
    const float curve[12] = {0, 0.25f, 0.2f, 0.3125f, 0.4f, 0.3125f, 0.6f, 0.3125f, 0.8f, 0.3125f, 1, 0.25f};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(lc.p[2][i], curve[i]) << i;
    EXPECT_FLOAT_EQ(lc.p[3][1], 100.0f);
    const double total = 976.301;
    EXPECT_NEAR(Recorder::calls[0].base, 0.0, 1e-6);
    EXPECT_NEAR(Recorder::calls[0].range, 131.2 / total, 1e-6);
    EXPECT_NEAR(Recorder::calls[1].base, 131.2 / total, 1e-6);
    EXPECT_NEAR(Recorder::calls[1].range, 845.1 / total, 1e-6);
    // Source and destination are the same array although runChain passes two different ones: the
    // chain copies the input into the work buffer first and lets the operator work there, so the
    // caller's source stays as it was.
    EXPECT_TRUE(Recorder::calls[0].inPlace);
    EXPECT_EQ(Recorder::calls[0].step, -1);
}

// Each case changes one value of the neutral record and names the operators that must follow from
// it. The neutral record runs nothing, so every recorded call comes from that one value.
TEST_F(RawAdjustChain, SingleStepRecords)
{
    struct Case {
        const char *name;
        std::function<void(D &)> change;
        std::vector<std::string> kernels;
        // Gets the parameters of the last call, so for the two-call cases the second pass is
        // checked and the first one just by its name.
        std::function<void(const MP_Params &)> rows;
    };
    const std::vector<Case> cases = {
        {"cyan filter", [](D &d) { d.Set(D::eCOLORFILTER_CYAN, 0.5f); }, {"MP_calcPixelColorFilter"},
         [](const MP_Params &p) {
             EXPECT_FLOAT_EQ(p.p[0][0], 0.5f);
             EXPECT_FLOAT_EQ(p.p[1][0], 0.3f);
             EXPECT_FLOAT_EQ(p.p[2][0], 0.0f);
         }},
        {"hot pixels", [](D &d) { d.Set(D::eDENOISE_HOTPIXEL, 0.3f); }, {"MP_calcPixelDeNoiseMedian"},
         [](const MP_Params &p) {
             EXPECT_FLOAT_EQ(p.p[0][0], 0.3f);
             EXPECT_FLOAT_EQ(p.p[1][3], 0.8f); // bell curve
         }},
        {"white balance", [](D &d) { d.Set(D::eWHITEBALANCE_BLUE, 0.5f); }, {"MP_calcPixelWhitebalance"},
         [](const MP_Params &p) {
             // Blue alone leaves its neutral value, which makes the channels unequal. That
             // inequality is what runs the operator; three equal channels run none, as
             // NeutralRecordOnlyCopies shows.
             EXPECT_FLOAT_EQ(p.p[0][2], 1.0f);
             EXPECT_FLOAT_EQ(p.p[0][4], 0.5f);
         }},
        {"smoothing twice", [](D &d) { d.Set(D::eDENOISE_SMOOTH, 1.0f); },
         {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"},
         [](const MP_Params &p) { EXPECT_NEAR(p.p[1][0], 0.0625f, 1e-6f); }},
        {"noise two passes", [](D &d) { d.Set(D::eDENOISE_NOISE, 1.0f); },
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"},
         [](const MP_Params &p) { EXPECT_NEAR(p.p[0][0], 0.33333f, 1e-5f); }},
        {"zoom geometry", [](D &d) { d.Set(D::eDISTORTION_ZOOM, 0.6f); }, {"MP_calcPixelRAWGeometry"},
         [](const MP_Params &p) {
             // The stored zoom is not handed over as it is: 0.6 in the record arrives as 0.1 in
             // this row.
             EXPECT_NEAR(p.p[4][0], 0.1f, 1e-6f);
             EXPECT_FLOAT_EQ(p.p[8][0], 1.0f);
             EXPECT_FLOAT_EQ(p.p[9][0], 0.5f);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test and not once per case, so without this line kernels() would
        // still list the calls of the cases before.
        Recorder::calls.clear();
        D r = RawAdjustNeutralData();
        c.change(r);
        ASSERT_EQ(runChain(r), 0);
        // Has to be an ASSERT: each case expects at least one call, and back() below on an empty
        // list would be undefined.
        ASSERT_EQ(kernels(), c.kernels);
        c.rows(Recorder::calls.back().params);
    }
}

// Two ways to stop in the middle: an operator that returns an error, and one with no function in
// the dispatch table. In both the chain must give the caller's flags back, although it leaves
// early.
TEST_F(RawAdjustChain, FailingOrMissingOperatorEndsTheChainAndRestoresFlags)
{
    D r = RawAdjustNeutralData();
    r.Set(D::eEXPOSE_EV, 0.6f);
    r.Set(D::eDETAIL_CLARITY, 0.4f);
    r.Set(D::ePANORAMA_MODE, true);
    // Both flags start opposite to what the chain sets while it runs (log 1 against 0, panorama 0
    // against 1). With equal values a forgotten restore would not show.
    MP_UI_SetVerbose(1);
    MP_UI_SetPanoramaMode(0);

    Recorder::act = [](const char *name, int, int, unsigned short *) {
        return std::string(name) == "MP_calcPixelExposureValue" ? -1 : 0;
    };
    EXPECT_EQ(runChain(r), -1);
    // Clarity is on in the record too, so a second name here would mean the chain went on after
    // the error.
    EXPECT_EQ(kernels(), std::vector<std::string>{"MP_calcPixelExposureValue"});
    EXPECT_EQ(Recorder::calls[0].panorama, 1); // the record's mode while it runs
    EXPECT_EQ(Recorder::calls[0].verbose, 0);  // log flag off while it runs
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    Recorder::calls.clear();
    Recorder::act = nullptr;
    // The chain finds the empty table entry itself: it returns -2 and the runner never sees the
    // clarity call, while the exposure step before it has already run. So a failed chain can leave
    // a partly developed buffer.
    const MP_OperatorFunc saved = MP_getKernelOperator("MP_calcPixelLocalContrast");
    ASSERT_EQ(MP_setKernelOperator("MP_calcPixelLocalContrast", nullptr), 0);
    const int rc = runChain(r);
    // The dispatch table is shared by the whole process, so the entry goes back before the checks.
    MP_setKernelOperator("MP_calcPixelLocalContrast", saved);
    EXPECT_EQ(rc, -2);
    EXPECT_EQ(kernels(), std::vector<std::string>{"MP_calcPixelExposureValue"});
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    std::vector<std::uint16_t> buffer = image(4, 4);
    // Bad arguments are refused with a code: a null source gives -2, the same as a missing
    // operator, and a zero in the array size gives -7.
    EXPECT_EQ(RawAdjustOnBuffer(r, 4, 4, 4, 4, nullptr, buffer.data(), -1, 0, 1, 1), -2);
    EXPECT_EQ(RawAdjustOnBuffer(r, 4, 4, 0, 4, buffer.data(), buffer.data(), -1, 0, 1, 1), -7);
}

TEST_F(RawAdjustChain, BrillianceBlendsTheOperatorResult)
{
    // The stand-in operator turns everything black; the blend weighs it by
    // sqrt(brilliance).
    Recorder::act = [](const char *, int w, int h, unsigned short *dst) {
        std::fill(dst, dst + std::size_t(w) * h * 3, std::uint16_t(0));
        return 0;
    };
    struct Case {
        float brilliance;
        std::uint16_t expected;
    };
    // Worked through for a source of 20000 and an operator result of 0: brilliance 1.0 weighs the
    // result with 1 and leaves 0; 0.25 weighs it with sqrt(0.25) = 0.5 and leaves 20000 * 0.5 =
    // 10000.
    for (const Case c : {Case{1.0f, 0}, Case{0.25f, 10000}}) {
        D r = RawAdjustNeutralData();
        r.Set(D::eEXPOSE_BRILLIANCE, c.brilliance);
        ASSERT_EQ(runChain(r), 0);
        EXPECT_EQ(m_buffer[0], c.expected) << c.brilliance;
    }
}

// Every step on at once: the whole chain's calls (order, parameter rows,
// progress spans) and the buffer a stand-in operator leaves (so the
// brilliance blend is in it) give one fingerprint, fixed from a run of the
// chain as it stands; the single-step cases above say what the values mean.
TEST_F(RawAdjustChain, EveryStepAtOnceKeepsItsFingerprint)
{
    D r = RawAdjustNeutralData();
    const D neutral = RawAdjustNeutralData();
    // Moves each float value off its neutral setting. Values that rest at 1 or above go down, the
    // others up, and v % 5 makes neighbours differ: v = 3 resting at 1.0 becomes 0.84, v = 7
    // resting at 0.5 becomes 0.65.
    for (int v = 0; v < D::kFloatCount; ++v) {
        const float n = neutral.Get(D::EValueFloat(v));
        r.Set(D::EValueFloat(v), n >= 1.0f ? 0.9f - 0.02f * float(v % 5) : n + 0.13f + 0.01f * float(v % 5));
    }
    r.Set(D::eDISTORTION_AUTOFIT, false);
    int call = 0;
    Recorder::act = [&call](const char *, int w, int h, unsigned short *dst) {
        // The call number enters the pixels, so a swapped, missing or extra call changes the
        // picture as well as the list.
        ++call;
        // Depends on the old pixel, so an earlier result carries on into later ones. The sum stays
        // within 16 bits: 65535 * 7 / 8 is 57343, plus at most 4095 gives 61438.
        for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i)
            dst[i] = std::uint16_t((dst[i] * 7u) / 8u + (i * 131u + std::size_t(call) * 977u) % 4096u);
        return 0;
    };
    m_source.resize(std::size_t(9) * 7 * 3);
    // A varied picture that is the same on every run: bits 16 to 31 of the product become the
    // sample.
    for (std::size_t i = 0; i < m_source.size(); ++i)
        m_source[i] = std::uint16_t((i * 2654435761u) >> 16);
    m_buffer.assign(m_source.size(), 0);
    // The arrays are 9 x 7 while the first size pair says 36 x 28, a quarter in each direction.
    // Base 0.1 and range 0.8 put the whole chain into a part of the progress bar, which the
    // recorded spans then reflect.
    ASSERT_EQ(RawAdjustOnBuffer(r, 36, 28, 9, 7, m_source.data(), m_buffer.data(), -1, 0.1f, 0.8f, 2.0f), 0);

    // Every step runs: the two-part denoiser and the smoothing twice, the
    // eight colour filters, 34 others once.
    ASSERT_EQ(Recorder::calls.size(), 44u);
    TestSupport::CResultHash hash;
    for (const Call &c : Recorder::calls) {
        hash.Add(c.kernel);
        // The raw bytes of the table go in, so even a change in the last bit of one float gives
        // another fingerprint.
        hash.Add(c.params.p, sizeof(c.params.p));
        // Fields are added one by one; hashing the struct as a block would take in any padding
        // bytes, whose content is not fixed.
        for (float f : {c.params.previewscalingfactor, c.params.lumr, c.params.lumg, c.params.lumb, c.base, c.range})
            hash.AddValue(f);
        hash.AddValue(c.params.loopstep);
        hash.AddValue(c.step);
        hash.AddValue(c.panorama);
    }
    hash.Add(m_buffer.data(), m_buffer.size() * sizeof(std::uint16_t));
    EXPECT_EQ(hash.Value(), 16543775617525653619ULL);
}

TEST_F(RawAdjustChain, RealOperatorsBrightenWithExposure)
{
    // Undoes the fixture's runner, so this test goes through the real operators. No call is
    // recorded, and the picture is the one thing to check.
    SetRawAdjustKernelRunner(nullptr);
    D r = RawAdjustNeutralData();
    r.Set(D::eEXPOSE_EV, 0.55f); // +1 EV
    ASSERT_EQ(runChain(r, 32, 24), 0);
    EXPECT_GT(m_buffer[0], m_source[0]);
}

// Three of four exposures are developed. The flat one gets neither a call nor a share of the
// progress, so the spans start at 0, 1/3 and 2/3.
TEST_F(RawAdjustChain, DevelopSkipsFlatExposuresAndSharesTheProgress)
{
    CExposureSeries series;
    for (int i = 0; i < 4; ++i) {
        CExposure *e = rawadjusttest::AppendExposure(series, 16, 12, 8, 6);
        ASSERT_NE(e, nullptr);
        // AppendExposure leaves the pictures unfilled. 1000 stands for untouched, and the 3000
        // written by the fake operator for developed.
        std::fill(e->m_pImage, e->m_pImage + 16 * 12 * 3, std::uint16_t(1000));
        std::fill(e->m_pPreviewImage, e->m_pPreviewImage + 8 * 6 * 3, std::uint16_t(1000));
        e->Flat = (i == 2);
    }
    Recorder::act = [](const char *, int w, int h, unsigned short *dst) {
        std::fill(dst, dst + std::size_t(w) * h * 3, std::uint16_t(3000));
        return 0;
    };
    D r = RawAdjustNeutralData();
    r.Set(D::eEXPOSE_EV, 0.6f);
    ASSERT_EQ(series.DevelopRAW(r), 0);
    // Three calls for three exposures: the previews get no chain of their own, yet show 3000 below
    // because they are made from the developed full pictures.
    ASSERT_EQ(Recorder::calls.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Recorder::calls[k].step, 22);
        EXPECT_NEAR(Recorder::calls[k].base, k / 3.0, 1e-4) << k;
        EXPECT_NEAR(Recorder::calls[k].range, 1 / 3.0, 1e-4) << k;
    }
    EXPECT_EQ(series.Exposure(0)->m_pPreviewImage[0], 3000); // preview made again
    EXPECT_EQ(series.Exposure(2)->m_pImage[0], 1000);        // flat frame untouched
    EXPECT_EQ(series.Exposure(3)->m_pImage[0], 3000);
}

// The painter's masks as the development sees them: grey ramps of 32 x 24.
struct SFakeMasks : IRawAdjustPainterMasks {
    // One list for three kinds of mask: 0 to 14 effects, 15 to 22 layer masks, 23 to 30 colour
    // filters. The getters add the offsets 15 and 23, so the sizes of the groups and the loop
    // bound 31 belong together.
    std::vector<std::vector<std::uint16_t>> planes;
    std::vector<std::vector<std::uint16_t>> images;
    SFakeMasks()
    {
        // The ramp runs along x, so a zoom changes the samples; a uniform mask would look the same
        // before and after. The brightest column is 31 * 2000 = 62000, which still fits 16 bits.
        for (int i = 0; i < 31; ++i) {
            std::vector<std::uint16_t> plane(32 * 24);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 32; ++x)
                    plane[std::size_t(y) * 32 + x] = std::uint16_t(x * 2000);
            planes.push_back(plane);
        }
        for (int i = 0; i < 8; ++i) {
            std::vector<std::uint16_t> image(32 * 24 * 3);
            // Three samples make a pixel: p / 3 is the pixel, % 32 its column, so the three
            // channels carry the same ramp.
            for (std::size_t p = 0; p < image.size(); ++p)
                image[p] = std::uint16_t((p / 3 % 32) * 2000);
            images.push_back(image);
        }
    }
    QSize MaskSize() const override { return QSize(32, 24); }
    std::uint16_t *EffectMask(int i) override { return planes[std::size_t(i)].data(); }
    std::uint16_t *CompositeMask(int i) override { return planes[std::size_t(15 + i)].data(); }
    std::uint16_t *CompositeImage(int i) override { return images[std::size_t(i)].data(); }
    std::uint16_t *ColorFilterMask(int i) override { return planes[std::size_t(23 + i)].data(); }
};

// The masks must follow the picture when the geometry changes, or they would no longer lie on what
// was painted. One recorded call for the exposure shows that the masks are moved without the
// runner.
TEST_F(RawAdjustChain, GeometryMovesThePainterMasksToo)
{
    CExposureSeries series;
    CExposure *e = rawadjusttest::AppendExposure(series, 32, 24, 16, 12);
    ASSERT_NE(e, nullptr);
    SFakeMasks masks;
    // Built by the same constructor, so it serves as the state before the run.
    const SFakeMasks untouched;
    SetRawAdjustPainterMasks(&masks);
    D r = RawAdjustNeutralData();
    r.Set(D::eDISTORTION_ZOOM, 0.6f);
    const int rc = series.DevelopRAW(r);
    // Unregistered before the first ASSERT: the pointer is global and masks is a local, so leaving
    // the function early would otherwise keep a dangling pointer.
    SetRawAdjustPainterMasks(nullptr);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(kernels(), std::vector<std::string>{"MP_calcPixelRAWGeometry"});
    EXPECT_NEAR(Recorder::calls[0].range, 0.7, 1e-4) << "the exposures take 0.7 of the progress, the masks the rest";
    for (int i = 0; i < 31; ++i)
        EXPECT_NE(masks.planes[std::size_t(i)], untouched.planes[std::size_t(i)]) << "mask " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(masks.images[std::size_t(i)], untouched.images[std::size_t(i)]) << "layer " << i;
}

// Counterpart to the test above: in this edition the registered masks stay unchanged, and the
// exposures get the full bar instead of 0.7 of it.
TEST_F(RawAdjustChain, VideoEditionDevelopsWithoutMasksOverTheWholeBar)
{
    CExposureSeries series;
    CExposure *e = rawadjusttest::AppendExposure(series, 32, 24, 16, 12);
    ASSERT_NE(e, nullptr);
    CExposure *dark = rawadjusttest::AppendExposure(series, 32, 24, 16, 12);
    ASSERT_NE(dark, nullptr);
    dark->Dark = true;
    SFakeMasks masks;
    const SFakeMasks untouched;
    SetRawAdjustPainterMasks(&masks);
    MP_UI_SetVideoEdition(1);
    D r = RawAdjustNeutralData();
    r.Set(D::eDISTORTION_ZOOM, 0.6f);
    testing::internal::CaptureStdout();
    const int rc = series.DevelopRAW(r);
    const std::string log = testing::internal::GetCapturedStdout();
    // The edition flag and the mask pointer are put back, and the output capture is closed, before
    // an ASSERT can leave the function.
    MP_UI_SetVideoEdition(0);
    SetRawAdjustPainterMasks(nullptr);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(kernels(), std::vector<std::string>{"MP_calcPixelRAWGeometry"}) << "the dark exposure is skipped";
    EXPECT_NEAR(Recorder::calls[0].range, 1.0, 1e-4) << "the one exposure spans the whole bar";
    EXPECT_EQ(masks.planes, untouched.planes);
    EXPECT_EQ(masks.images, untouched.images);
    EXPECT_EQ(log.find("CalcRAWAdjustSelectivePainterMasks"), std::string::npos);
    // The count in the log takes in just the exposures that are developed: 1/1, although the
    // series holds two.
    EXPECT_NE(log.find("RAW-Adjust 1/1"), std::string::npos);
}

// Equal sizes must give an exact copy, while the reduced preview may be off by rounding.
TEST_F(RawAdjustChain, RebuildingPreviewsCopiesEqualSizesAndScalesOthers)
{
    CExposureSeries series;
    CExposure *same = rawadjusttest::AppendExposure(series, 8, 6, 8, 6);
    CExposure *half = rawadjusttest::AppendExposure(series, 8, 6, 4, 3);
    ASSERT_TRUE(same && half);
    for (CExposure *e : {same, half}) {
        for (int i = 0; i < 8 * 6 * 3; ++i)
            e->m_pImage[i] = std::uint16_t(i * 300);
        // The 7 marks samples that nobody has written; the last check looks for it at the very end
        // of the small preview, sample 35 of 4 x 3 x 3.
        std::fill(e->m_pPreviewImage, e->m_pPreviewImage + e->m_iPreviewWidth * e->m_iPreviewHeight * 3,
                  std::uint16_t(7));
    }
    series.RebuildExposurePreviews();
    EXPECT_TRUE(std::equal(same->m_pImage, same->m_pImage + 8 * 6 * 3, same->m_pPreviewImage));
    // Area average of 2 x 2 blocks: red of preview pixel 0 is the mean of full pixels 0, 1, 8 and 9.
    const int expected = (0 + 3 + 24 + 27) * 300 / 4;
    // The four red samples are 0, 900, 7200 and 8100; their mean is 16200 / 4 = 4050.
    EXPECT_NEAR(half->m_pPreviewImage[0], expected, 2);
    EXPECT_NE(half->m_pPreviewImage[4 * 3 * 3 - 1], 7);
}

} // namespace rawadjustchaintest
} // namespace
