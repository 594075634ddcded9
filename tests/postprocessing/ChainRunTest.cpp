// The chain run: device transfer decisions, pre-smoothing, the tone-mapper
// repeats, the denoiser splits, mask limiting, the unfiltered copy, tile
// versus full runs, the closing steps (selective painter, stencils, LUT) and
// the batch thread's bookkeeping; with a recording runner where the engine
// steps themselves are the subject, and with the real kernel runner and
// dispatcher (stand-in and real operators) where the pixels are.
#include "tests/postprocessing/PostProcessingTestSupport.h"
#include "postprocessing/ChainRunRecord.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_limits.h"

#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/shared/MP_lut.h"
#include "engine/top/MP_traits.h"
#include "engine/masks/MP_maskprimitives.h"
#include "engine/top/OpenCLManager.h"
#include "tests/common/ResultHash.h"
#include <new>
#include "engine/tonemapping/MP_tonemapping.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gmock/gmock.h>

#include <cmath>
#include <thread>

using testing::ElementsAre;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {
namespace chain_run_test {

using pptest::Call;
using pptest::makeOperator;
using pptest::Recorder;

// Processor-only, with an effect at slider 0 > 0.001.
const QString kCPU = "MP_calcPixelSharpen";
// May run on the device, always effective.
const QString kDevA = "MP_calcPixelPlastics";
// A second device operator under another name, so that the recorded order of two device steps can
// be checked.
const QString kDevB = "MP_calcPixelColorClouds";

// Adds to the shared chain fixture a full run on a freshly filled preview and a short view of the
// recorded transfers. Tests that call record() look at the calls the chain makes; the others let
// the engine work on the pixels.
class ChainRun : public pptest::ChainFixture
{
protected:
    // Gives the preview's own size as the picture size, so the preview is not scaled down. The
    // result of Process is dropped here; tests that need the result, another picture size or a
    // tile run call Process themselves.
    void runFull(CPostProcessing &chain, int w = 8, int h = 6)
    {
        fillPreview(w, h);
        chain.Process(w, h, false);
    }
    // One pair per recorded call, in call order: whether the image goes up to the device before
    // the step, and whether it comes back after it.
    static std::vector<std::pair<bool, bool>> flags()
    {
        std::vector<std::pair<bool, bool>> out;
        for (const Call &c : Recorder::calls)
            out.emplace_back(c.upload, c.download);
        return out;
    }
};

TEST_F(ChainRun, TransfersFollowWhereNeighbouringStepsRun)
{
    // The expected transfers rest on where the engine runs these four kernels. If that changes,
    // the test stops here instead of reporting puzzling transfer flags below.
    ASSERT_EQ(MP_isCPUOperator("MP_calcPixelPlastics"), 0);
    ASSERT_EQ(MP_isCPUOperator("MP_calcPixelColorClouds"), 0);
    ASSERT_EQ(MP_isCPUOperator("MP_calcPixelSharpen"), 1);
    ASSERT_EQ(MP_isCPUOperator("MP_calcPixelLocalContrast"), 1);
    record();

    SPostProcessingOperator smoothOnly = makeOperator(kCPU, {0.0f}); // no effect of its own
    smoothOnly.m_iprecalcSmooth = 95;
    struct Case {
        const char *name;
        QList<SPostProcessingOperator> ops;
        std::vector<std::string> kernels;
        // Holds one (upload, download) pair for each entry in kernels.
        std::vector<std::pair<bool, bool>> flags;
    };
    // A device step uploads unless the nearest effective step before it left the image on the
    // device, and downloads unless the nearest effective step after it runs there. With Sharpen at
    // 0.0 between two device operators, the first has {true, false} and the second {false, true},
    // as if Sharpen were not there. With Sharpen at 0.5 both have {true, true}.
    const std::vector<Case> cases = {
        {"two device operators keep the image on the device",
         {makeOperator(kDevA), makeOperator(kDevB)},
         {"MP_calcPixelPlastics", "MP_calcPixelColorClouds"},
         {{true, false}, {false, true}}},
        {"an inactive operator between them is skipped",
         {makeOperator(kDevA), makeOperator(kCPU, {0.5f}, false), makeOperator(kDevB)},
         {"MP_calcPixelPlastics", "MP_calcPixelColorClouds"},
         {{true, false}, {false, true}}},
        {"an operator without effect does not decide",
         {makeOperator(kDevA), makeOperator(kCPU, {0.0f}), makeOperator(kDevB)},
         {"MP_calcPixelPlastics", "MP_calcPixelSharpen", "MP_calcPixelColorClouds"},
         {{true, false}, {false, false}, {false, true}}},
        {"its pre-smoothing counts as a local-contrast step",
         {makeOperator(kDevA), smoothOnly, makeOperator(kDevB)},
         {"MP_calcPixelPlastics", "MP_calcPixelLocalContrast", "MP_calcPixelSharpen", "MP_calcPixelColorClouds"},
         {{true, true}, {false, false}, {true, false}, {true, true}}},
        {"a processor operator between them: each device step moves the image",
         {makeOperator(kDevA), makeOperator(kCPU, {0.5f}), makeOperator(kDevB)},
         {"MP_calcPixelPlastics", "MP_calcPixelSharpen", "MP_calcPixelColorClouds"},
         {{true, true}, {false, false}, {true, true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder's list is static, so calls from the case before would otherwise be counted
        // again.
        Recorder::calls.clear();
        CPostProcessing chain;
        chain.m_Operators = c.ops;
        runFull(chain);
        EXPECT_EQ(Recorder::kernels(), c.kernels);
        EXPECT_EQ(flags(), c.flags);
        // A full run passes step 5 with each call; a tile run passes -1.
        for (const Call &call : Recorder::calls)
            EXPECT_EQ(call.step, 5);
    }
}

TEST_F(ChainRun, PreSmoothingRunsLocalContrastWithTheOperatorsGeometry)
{
    record();
    const int g = MP_getGeometryParameterIndex("MP_calcPixelSharpen");
    // The row before the geometry row is used as the layer row below, so the index must be at
    // least 1.
    ASSERT_GE(g, 1);
    SPostProcessingOperator op = makeOperator(kCPU, {0.5f});
    // Fills up with default rows until the geometry index exists.
    while (op.m_Rows.size() <= g)
        op.m_Rows.append(SParameterRow());
    op.m_Rows[g - 1].eType = SParameterRow::eLayerCombo;
    // These two values sit in the operator's own layer and geometry rows. They must turn up in
    // rows 3 and 4 of the smoothing step, where local contrast expects them, whatever their place
    // in the operator.
    op.m_Rows[g - 1].pfValues[1] = 60.0f;
    op.m_Rows[g].eType = SParameterRow::eGeometry;
    op.m_Rows[g].pfValues[0] = 0.75f;
    op.m_iprecalcSmooth = 95;
    CPostProcessing chain;
    chain.m_Operators = {op, makeOperator(kDevA)};
    runFull(chain);

    ASSERT_EQ(Recorder::kernels(),
              (std::vector<std::string>{"MP_calcPixelLocalContrast", "MP_calcPixelSharpen", "MP_calcPixelPlastics"}));
    const Call &smooth = Recorder::calls[0];
    // The smoothing setting of 95 arrives as 0.05 in the first row.
    EXPECT_FLOAT_EQ(smooth.params.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(smooth.params.p[2][8], 0.8f);
    EXPECT_FLOAT_EQ(smooth.params.p[2][9], 0.8f);
    EXPECT_FLOAT_EQ(smooth.params.p[3][1], 60.0f);
    EXPECT_FLOAT_EQ(smooth.params.p[4][0], 0.75f);
    EXPECT_TRUE(smooth.upload);
    EXPECT_TRUE(smooth.download); // the operator itself runs on the processor
    EXPECT_FLOAT_EQ(smooth.base, 0.0f);
    EXPECT_FLOAT_EQ(smooth.range, 0.25f); // 0.5 / N, N = 2
    const Call &sharpen = Recorder::calls[1];
    // The smoothing step has its own parameter rows; if they stayed in the block, Sharpen would
    // see 0.05 here instead of 0.5.
    EXPECT_FLOAT_EQ(sharpen.params.p[0][0], 0.5f); // the operator's own rows again
    EXPECT_FLOAT_EQ(sharpen.base, 0.25f);
    EXPECT_FLOAT_EQ(sharpen.range, 0.25f);
    EXPECT_FLOAT_EQ(Recorder::calls[2].base, 0.5f);
    EXPECT_FLOAT_EQ(Recorder::calls[2].range, 0.5f);
}

TEST_F(ChainRun, ToneMapperRepeatsAndSubPassesFollowTheEngineSettings)
{
    record();
    // A repeat setting of 1 gives two tone-mapper passes, and a level of 1 gives one pair of
    // sharpen and average, closed by another sharpen: five calls. With 2 and 2, as in the
    // fingerprint test below, it is three passes and two pairs with the closing sharpen, so eight
    // calls.
    MP_UI_SetTonemappingMultiple(1);
    MP_UI_SetTM3dLevel(1);
    MP_UI_SetPrePassFlags(3);
    SPostProcessingOperator tm = makeOperator("MP_calcPixelTMsigmoid", {0.2f, 0.5f, 0.0f, 0.3f, 0.6f});
    // Row 7 has to exist before its value can be set; rows added on the way keep their defaults.
    while (tm.m_Rows.size() < 8)
        tm.m_Rows.append(SParameterRow());
    tm.m_Rows[7].pfValues[0] = 0.9f;
    CPostProcessing chain;
    chain.m_Operators = {tm};
    runFull(chain);

    EXPECT_EQ(Recorder::kernels(), (std::vector<std::string>{"MP_calcPixelTMsigmoid", "MP_calcPixelTMsigmoid",
                                                             "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage",
                                                             "MP_calcPixelSubSharpen"}));
    // The stored 0.5 does not reach the engine as it is: 0.5 to the power 2.71 is about 0.153, and
    // 0.153 x 0.5 + 0.25 gives about 0.326. The second pass moves on from that value: 0.326 x 0.5
    // + 0.25 is about 0.413.
    const float p1 = std::pow(0.5f, 2.71f) * 0.5f + 0.5f * 0.5f;
    EXPECT_FLOAT_EQ(Recorder::calls[0].params.p[1][0], p1);
    EXPECT_FALSE(Recorder::calls[0].download); // more passes follow
    EXPECT_FLOAT_EQ(Recorder::calls[1].params.p[1][0], p1 * 0.5f + 0.25f);
    // The stored row holds 0.3, but the repeat gets 0. The sub-passes still work from the stored
    // rows: the larger of 0.3 and 0.6 is the 0.6 expected in the third call.
    EXPECT_FLOAT_EQ(Recorder::calls[1].params.p[3][0], 0.0f);
    EXPECT_FLOAT_EQ(Recorder::calls[1].params.p[7][0], 0.9f);
    EXPECT_FLOAT_EQ(Recorder::calls[2].params.p[0][0], 0.6f); // S = max(p[3][0], p[4][0])
    EXPECT_FLOAT_EQ(Recorder::calls[2].params.p[1][0], 1.0f / (1.7f + 1.0f / 18.0f));
    EXPECT_FLOAT_EQ(Recorder::calls[2].params.p[2][0], 0.9f);
    // Pre-pass word non-zero: the repeats move the image each time.
    for (std::size_t i = 1; i < Recorder::calls.size(); ++i) {
        EXPECT_TRUE(Recorder::calls[i].upload);
        EXPECT_TRUE(Recorder::calls[i].download);
    }
    // Progress is counted in 23 units: 19 for the first pass and one for each of the four calls
    // after it. So the first covers 19/23, about 0.83, and the last call starts at 23/23 = 1.
    const float u = 1.0f / 23.0f;
    EXPECT_NEAR(Recorder::calls[0].range, 19.0f * u, 1e-6f);
    EXPECT_NEAR(Recorder::calls[4].base, 23.0f * u, 1e-6f);
    // The run reads the pre-pass word and must leave it as the user set it.
    EXPECT_EQ(MP_UI_GetPrePassFlags(), 3);
}

TEST_F(ChainRun, DenoisersSplitInFullRunsAndRunOnceInTileRuns)
{
    record();
    struct Case {
        const char *kernel;
        std::vector<std::string> fullKernels;
    };
    // In a full run each of these becomes two calls, and the second may be another, lighter
    // kernel: the HD kernel follows itself and U2HD, and LumHD follows LumUHD. A tile run makes
    // one call with the operator's own kernel.
    const Case cases[] = {
        {"MP_calcPixelDeNoiseHD", {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseHD"}},
        {"MP_calcPixelDeNoiseLumUHD", {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumHD"}},
        {"MP_calcPixelDeNoiseU2HD", {"MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseHD"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kernel);
        SPostProcessingOperator op = makeOperator(c.kernel, {0.6f, 0.5f, 0.0f, 40.0f});
        CPostProcessing chain;
        chain.m_Operators = {op};
        Recorder::calls.clear();
        runFull(chain);
        ASSERT_EQ(Recorder::kernels(), c.fullKernels);
        EXPECT_FLOAT_EQ(Recorder::calls[0].params.p[3][0], 40.0f); // a layer mode 37..42 is kept
        // The second part works with a third of the strength: 0.6 x 0.33333 is about 0.2.
        EXPECT_FLOAT_EQ(Recorder::calls[1].params.p[0][0], 0.6f * 0.33333f);
        // Only the two ends are checked here. Whether the image stays on the device between the
        // parts is left open for these kernels.
        EXPECT_TRUE(Recorder::calls[0].upload);
        EXPECT_TRUE(Recorder::calls[1].download);

        Recorder::calls.clear();
        // The tile has a preview array of its own, chosen by the last argument, and must be filled
        // before a tile run.
        fillPreview(8, 6, true);
        chain.Process(8, 6, true);
        EXPECT_EQ(Recorder::kernels(), std::vector<std::string>{c.kernel});
    }
    // U2HD always hands over on the host; the first part takes 0.85 of the share.
    SPostProcessingOperator u2 = makeOperator("MP_calcPixelDeNoiseLumU2HD", {0.6f, 2.0f, 0.0f, 12.0f});
    CPostProcessing chain;
    chain.m_Operators = {u2};
    Recorder::calls.clear();
    runFull(chain);
    ASSERT_EQ(Recorder::calls.size(), 2u);
    EXPECT_FLOAT_EQ(Recorder::calls[0].params.p[3][0], 0.0f); // 12 is no layer selection
    EXPECT_TRUE(Recorder::calls[0].download);
    EXPECT_TRUE(Recorder::calls[1].upload);
    EXPECT_FLOAT_EQ(Recorder::calls[0].range, 0.85f);
    EXPECT_FLOAT_EQ(Recorder::calls[1].params.p[1][0], 1.0f); // clamped to 1, then x 0.8 + 0.2
}

TEST_F(ChainRun, IterativeDenoiserRunsUntilTheStrengthFades)
{
    record();
    struct Case {
        float strength;
        float repeats;
        std::size_t passes;
    };
    // R = int(p[2][0] x 199 + 1); K = the last i <= R with s x 0.9659^(i-1) > 0.001.
    const Case cases[] = {{0.0012f, 1.0f, 6u}, {0.5f, 0.0f, 1u}, {0.0005f, 1.0f, 1u}, {0.01f, 0.01f, 2u}};
    // With 0.0012 and 1.0 the limit is 200 repeats, but the strength ends it sooner: pass 6 has
    // 0.0012 x 0.9659^5, about 0.00101, and pass 7 would have about 0.00097. With 0.01 and 0.01
    // the limit ends it: int(2.99) = 2. A strength of 0.0005 is below the threshold from the start
    // and still gets one pass.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.strength);
        SPostProcessingOperator op = makeOperator("MP_calcPixelDeNoiseLumIterHD", {c.strength, 0.8f, c.repeats, 0.0f, 39.0f});
        CPostProcessing chain;
        chain.m_Operators = {op};
        Recorder::calls.clear();
        runFull(chain);
        ASSERT_EQ(Recorder::calls.size(), c.passes);
        // With a single pass, front and back are the same call, which then has to move the image
        // both ways. The flags between passes are checked only when there are several.
        EXPECT_TRUE(Recorder::calls.front().upload);
        EXPECT_TRUE(Recorder::calls.back().download);
        if (c.passes > 1) {
            EXPECT_FALSE(Recorder::calls.front().download);
            EXPECT_FALSE(Recorder::calls.back().upload);
            EXPECT_FLOAT_EQ(Recorder::calls[1].params.p[0][0], c.strength * 0.9659f);
            // The second row drops from 0.8 to half of it in the second pass, while the strength
            // fades by the factor 0.9659.
            EXPECT_FLOAT_EQ(Recorder::calls[1].params.p[1][0], 0.4f);
            EXPECT_FLOAT_EQ(Recorder::calls.front().params.p[4][0], 39.0f);
        }
    }
}

TEST_F(ChainRun, MaskOperatorLimitsTheFollowingOperators)
{
    record();
    const int w = 8, h = 4;
    const QString maskKernel = "MP_calcPixelMaskLuminance";
    ASSERT_NE(MP_isMaskOperator("MP_calcPixelMaskLuminance"), 0);
    // The mask operator opens the left half of the mask only; the next operator paints white.
    Recorder::act = [&](const char *name, int width, int height, unsigned short *, unsigned short *dst, MP_Params *) {
        if (std::string(name) == "MP_calcPixelMaskLuminance") {
            // During the run the engine holds a shared mask with one value per pixel: 65535 lets
            // the following operators through, 0 keeps them out. The picture has three values per
            // pixel, which is why the two branches index differently.
            unsigned short *mask = MP_UI_GetSharedMaskBuffer();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    mask[y * width + x] = x < width / 2 ? 65535 : 0;
        } else {
            std::fill(dst, dst + std::size_t(width) * height * 3, 65535);
        }
    };
    const int savedForce = MP_UI_GetCalcForceMode();
    CPostProcessing chain;
    // One operator stands before the mask and one after it, so the force mode can be compared on
    // both sides of the mask.
    chain.m_Operators = {makeOperator(kDevA), makeOperator(maskKernel, {0.5f}), makeOperator(kDevB)};
    fillPreview(w, h);
    chain.Process(w, h, false);

    // Processor calculation is forced from the mask operator on, and restored afterwards.
    ASSERT_EQ(Recorder::calls.size(), 3u);
    EXPECT_EQ(Recorder::calls[0].forceMode, savedForce);
    EXPECT_EQ(Recorder::calls[2].forceMode, MP_CALCMODE_CPU);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), savedForce);
    // The chain lends the engine an image buffer for the masked part; after the run no pointer to
    // it may remain.
    EXPECT_EQ(MP_UI_GetSharedImageBuffer(), nullptr);


    // Without an operator before the mask: outside the mask the image stays as it was.
    Recorder::calls.clear();
    // With the mask first, the image it protects is the source itself, so the closed half can be
    // compared with the source exactly.
    chain.m_Operators = {makeOperator(maskKernel, {0.5f}), makeOperator(kDevB)};
    const std::vector<std::uint16_t> source = fillPreview(w, h);
    chain.Process(w, h, false);
    const std::vector<std::uint16_t> limited = previewContent();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (std::size_t(y) * w + x) * 3 + c;
                // A full mask keeps 16383/16384 of the operator's result.
                const int opened = (65535 * 16383 + int(source[i])) >> 14;
                // In the open half white does not come through whole: over a source value of 0 it
                // is 65535 x 16383 >> 14 = 65531. The sum stays below 2^31, so int is wide enough.
                // In the closed half the value must match to the bit.
                EXPECT_EQ(limited[i], x < w / 2 ? opened : source[i]) << x << "," << y;
            }
}

// Every kind of step in one full run (pre-smoothing, black and white point,
// tone-mapper repeats and sub-passes, the denoiser splits, the iterative
// denoiser, a mask operator, plain operators): the calls (order, transfers,
// progress, force mode, parameter rows) and the image a stand-in operator
// leaves give one fingerprint, fixed from a run of the chain as it stands;
// the tests above say what the values mean.
TEST_F(ChainRun, EveryKindOfStepAtOnceKeepsItsFingerprint)
{
    record();
    MP_UI_SetTonemappingMultiple(2);
    MP_UI_SetTM3dLevel(2);
    MP_UI_SetPrePassFlags(0);
    int call = 0;
    Recorder::act = [&call](const char *name, int w, int h, unsigned short *src, unsigned short *dst, MP_Params *) {
        // The call number goes into the pixels below, so two steps that change places alter the
        // image even if both do the same work.
        ++call;
        if (std::string(name) == "MP_calcPixelMaskLuminance") {
            unsigned short *mask = MP_UI_GetSharedMaskBuffer();
            // The product wraps at 16 bits and spreads the mask over the whole range: pixel 1 has
            // 40503, pixel 2 has 81006 - 65536 = 15470. The blend is thus tried with many partly
            // open values, not just 0 and 65535.
            for (int i = 0; i < w * h; ++i)
                mask[i] = std::uint16_t(i * 40503u);
            // A mask step fills the mask and leaves the picture alone.
            return;
        }
        // The result cannot wrap: at most 57343 from the source plus 4095 from the pattern, 61438
        // in all. Since the source has a part in it, a step that is handed the wrong image shows
        // up in the hash.
        for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i)
            dst[i] = std::uint16_t((src[i] * 7u) / 8u + (i * 131u + std::size_t(call) * 977u) % 4096u);
    };
    SPostProcessingOperator smooth = makeOperator(kCPU, {0.5f});
    smooth.m_iprecalcSmooth = 80;
    // Adds a black and white point step right after this operator; the expected list has it behind
    // the first Sharpen.
    smooth.m_bCalcBW = true;
    SPostProcessingOperator tm = makeOperator("MP_calcPixelTMsigmoid", {0.2f, 0.5f, 0.0f, 0.3f, 0.6f});
    while (tm.m_Rows.size() < 8)
        tm.m_Rows.append(SParameterRow());
    tm.m_Rows[7].pfValues[0] = 0.9f;
    SPostProcessingOperator bw = makeOperator(kDevB);
    bw.m_bReadBWPoint = true;
    bw.m_bCalcBW = true;
    CPostProcessing chain;
    // The twelve operators make 27 calls. The fifth is switched off and adds none, so the split
    // parts of the denoisers before and after it follow each other directly.
    chain.m_Operators = {makeOperator(kDevA),
                         smooth,
                         tm,
                         makeOperator("MP_calcPixelDeNoiseHD", {0.6f, 0.5f, 0.0f, 40.0f}),
                         makeOperator(kDevA, {}, false),
                         makeOperator("MP_calcPixelDeNoiseLumUHD", {0.6f, 0.5f, 0.0f, 12.0f}),
                         makeOperator("MP_calcPixelDeNoiseU2HD", {0.6f, 2.0f, 0.0f, 38.0f}),
                         makeOperator("MP_calcPixelDeNoiseLumIterHD", {0.01f, 0.8f, 0.02f, 0.0f, 39.0f}),
                         bw,
                         makeOperator("MP_calcPixelMaskLuminance", {0.5f}),
                         makeOperator(kDevA),
                         makeOperator(kCPU, {0.7f})};
    const int w = 9, h = 7;
    fillPreview(w, h);
    // The preview is a third of the picture in each direction, so the scaling factor in the
    // fingerprint is not simply 1.
    ASSERT_EQ(chain.Process(w * 3, h * 3, false), 0);

    TestSupport::CResultHash hash;
    // The fields go in one by one because the block also carries the depth map's address, which
    // can differ from one process to the next. The parameter rows are plain numbers and go in
    // whole.
    for (const Call &c : Recorder::calls) {
        hash.Add(c.kernel);
        for (bool b : {c.upload, c.download, c.sourceIsDestination})
            hash.AddValue(b);
        for (int i : {c.step, c.panorama, c.forceMode, c.params.loopstep})
            hash.AddValue(i);
        for (float f : {c.base, c.range, c.params.previewscalingfactor, c.params.lummin, c.params.lummax,
                        c.params.lumr, c.params.lumg, c.params.lumb, c.params.kernel_exponent})
            hash.AddValue(f);
        hash.Add(c.params.p, sizeof(c.params.p));
    }
    const std::vector<std::uint16_t> image = previewContent();
    hash.Add(image.data(), image.size() * sizeof(std::uint16_t));
    const std::string tone = "MP_calcPixelTMsigmoid", sub = "MP_calcPixelSubSharpen",
                      average = "MP_calcPixelSubDeNoiseAverage", iter = "MP_calcPixelDeNoiseLumIterHD";
    // Compared before the hash, so a changed order or number of steps is named by kernel. If this
    // list matches and the hash does not, look at the transfers, the progress, the parameters or
    // the pixels.
    EXPECT_EQ(Recorder::kernels(),
              (std::vector<std::string>{"MP_calcPixelPlastics", "MP_calcPixelLocalContrast", "MP_calcPixelSharpen",
                                        "MP_calcPixelbwpoint", tone, tone, tone, sub, average, sub, average, sub,
                                        "MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumUHD",
                                        "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseHD",
                                        iter, iter, iter, iter, "MP_calcPixelColorClouds", "MP_calcPixelbwpoint",
                                        "MP_calcPixelMaskLuminance", "MP_calcPixelPlastics", "MP_calcPixelSharpen"}));
    // Any intended change to what a step receives, or to the blend, changes this number; it then
    // has to be taken anew from a run that the other tests confirm.
    EXPECT_EQ(hash.Value(), 6174186097394659678ULL);
}

// The chain blends by the engine's mask blend unless a test installs another:
// a full mask keeps 16383/16384 of the result, an empty one the original.
TEST_F(ChainRun, DefaultMaskBlendIsTheEngines)
{
    // Null does not switch blending off; it selects the engine's function again.
    PostProcessingLinks::setMaskBlendFunction(nullptr);
    EXPECT_EQ(PostProcessingLinks::maskBlendFunction(), &MP_blendWithOriginalByMask);
    const std::uint16_t original[6] = {100, 200, 300, 1000, 2000, 3000};
    std::uint16_t image[6] = {60000, 50000, 40000, 60000, 50000, 40000};
    const std::uint16_t mask[2] = {65535, 0};
    // Two pixels in one row, blended in place: the first has a full mask and goes from 60000 to
    // 59996 over an original of 100, the second has an empty one and returns to 1000, 2000, 3000.
    PostProcessingLinks::maskBlendFunction()(2, 1, original, image, mask);
    EXPECT_THAT(image, ElementsAre((60000 * 16383 + 100) >> 14, (50000 * 16383 + 200) >> 14,
                                   (40000 * 16383 + 300) >> 14, 1000, 2000, 3000));
}

TEST_F(ChainRun, TileRunIsQuietAndLeavesTheMainStateAlone)
{
    record();
    pptest::StubHost host;
    pptest::StubPainter painter;
    PostProcessingLinks::setHost(&host);
    PostProcessingLinks::setSelectivePainter(&painter);
    // The painter is linked and switched on, so its zero calls below are due to the tile run and
    // not to the settings.
    MP_UI_SetSelectivePainterActive(1);
    MP_UI_SetCalcBusy(0);
    CPostProcessing chain;
    chain.m_Operators = {makeOperator(kDevA), makeOperator(kCPU, {0.5f})};
    // Set beforehand, because a full run clears this mark and a tile run must leave it.
    chain.m_bChanged = true;
    fillPreview(8, 6, false);
    // The main preview and the tile are separate arrays; this copy shows later that the tile run
    // wrote to its own.
    const std::vector<std::uint16_t> first = previewContent(false);
    fillPreview(6, 4, true);
    Recorder::act = [](const char *, int width, int height, unsigned short *, unsigned short *dst, MP_Params *) {
        std::fill(dst, dst + std::size_t(width) * height * 3, 7);
        // Checked inside the step, since the busy flag could be set and cleared again before
        // Process returns.
        EXPECT_EQ(MP_UI_GetCalcBusy(), 0);
    };
    chain.Process(6, 4, true);

    ASSERT_EQ(Recorder::calls.size(), 2u);
    for (const Call &c : Recorder::calls) {
        EXPECT_EQ(c.step, -1);
        // No progress share at all, so a tile cannot move the bar of a full run.
        EXPECT_EQ(c.base, 0.0f);
        EXPECT_EQ(c.range, 0.0f);
    }
    EXPECT_TRUE(chain.m_bChanged);
    EXPECT_EQ(host.fitCalls, 0);
    EXPECT_EQ(host.changedCalls, 0);
    EXPECT_EQ(painter.calls, 0);
    EXPECT_EQ(previewContent(false), first);
    EXPECT_EQ(previewContent(true)[3], 7);
}

TEST_F(ChainRun, FullRunDoesItsBookkeeping)
{
    record();
    pptest::StubHost host;
    PostProcessingLinks::setHost(&host);
    // A stop request left over from earlier must not cancel the new run: the flag has to be 0 by
    // the time the first step runs.
    MP_UI_SetStopFlag(1);
    CPostProcessing chain;
    chain.m_Operators = {makeOperator(kDevA)};
    chain.m_bChanged = true;
    Recorder::act = [](const char *, int, int, unsigned short *, unsigned short *, MP_Params *) {
        EXPECT_EQ(MP_UI_GetCalcBusy(), 1);
        EXPECT_EQ(MP_UI_GetStopFlag(), 0);
    };
    runFull(chain);
    EXPECT_EQ(Recorder::calls.size(), 1u);
    EXPECT_FALSE(chain.m_bChanged);
    EXPECT_EQ(MP_UI_GetCalcBusy(), 0);
    EXPECT_EQ(MP_UI_GetStopFlag(), 0);
    // The host hears of a full run once for the fit and once for the change, however many
    // operators ran.
    EXPECT_EQ(host.fitCalls, 1);
    EXPECT_EQ(host.changedCalls, 1);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // With a host linked, the run puts these weights into the engine itself. The parameter block
    // test below links no host, and there the weights set by hand stay.
    EXPECT_EQ(std::vector<float>({r, g, b}), std::vector<float>({0.25f, 0.125f, 0.625f}));
    ASSERT_EQ(host.statistics.size(), 1u);
    EXPECT_EQ(host.statistics[0].first, "m_iHighestPPCalcTime");
    EXPECT_GE(host.statistics[0].second, 0);
}

TEST_F(ChainRun, NoPreviewArrayMeansNoRun)
{
    record();
    pptest::StubHost host;
    PostProcessingLinks::setHost(&host);
    CPostProcessing chain;
    chain.m_Operators = {makeOperator(kDevA)};
    chain.m_bChanged = true;
    // No preview was filled, so there is nothing to work on. The chain stays marked as changed,
    // which leaves the work open for a later run, and the host is not told of a new picture.
    chain.Process(100, 100, false);
    EXPECT_TRUE(Recorder::calls.empty());
    EXPECT_TRUE(chain.m_bChanged);
    EXPECT_EQ(host.changedCalls, 0);
}

TEST_F(ChainRun, SmallImagesRunWithoutPanoramaModeWhichIsRestored)
{
    record();
    CPostProcessing chain;
    chain.m_Operators = {makeOperator(kDevA)};
    struct Case {
        int w, h;
        int during;
    };
    // 400 x 800 switches the mode off although the height is ample, so one short side is enough;
    // 500 x 500 keeps it on.
    for (const Case &c : {Case{400, 800, 0}, Case{500, 500, 1}}) {
        SCOPED_TRACE(c.w);
        // Set again for each case, so that a mode lost in one case does not spoil the next.
        MP_UI_SetPanoramaMode(1);
        Recorder::calls.clear();
        runFull(chain, c.w, c.h);
        ASSERT_EQ(Recorder::calls.size(), 1u);
        EXPECT_EQ(Recorder::calls[0].panorama, c.during);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    }
}

TEST_F(ChainRun, ParameterBlockCarriesScaleWeightsAndTheSeriesDepthMap)
{
    record();
    // Static, because the accessor captures nothing and can still use it.
    static const std::uint16_t depth[6] = {1, 2, 3, 4, 5, 6};
    PostProcessingLinks::setDepthMapAccessor(
        [](const CExposureSeries *, int *w, int *h, const std::uint16_t **data) {
            *w = 3;
            *h = 2;
            *data = depth;
            return true;
        });
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    SPostProcessingOperator op = makeOperator(kDevA, {0.5f});
    // Asks for the black and white point of the picture, which must arrive as a real range: the
    // maximum above the minimum.
    op.m_bReadBWPoint = true;
    CPostProcessing chain;
    chain.m_Operators = {op};
    fillPreview(8, 6);
    // A preview 8 wide for a picture 80 wide: 8 / 80 = 0.1.
    chain.Process(80, 60, false);
    ASSERT_EQ(Recorder::calls.size(), 1u);
    const MP_Params &p = Recorder::calls[0].params;
    EXPECT_FLOAT_EQ(p.previewscalingfactor, 0.1f);
    EXPECT_FLOAT_EQ(p.lumg, 0.5f);
    EXPECT_EQ(p.loopstep, MP_UI_GetLoopstep());
    EXPECT_FLOAT_EQ(p.kernel_exponent, MP_UI_GetKernelExponent());
    EXPECT_GT(p.lummax, p.lummin);
    EXPECT_EQ(p.depthmapwidth, 1); // no series set: the neutral depth map
    ASSERT_NE(p.depthmap, nullptr);
    EXPECT_EQ(*static_cast<const std::uint16_t *>(p.depthmap), 0);

    Recorder::calls.clear();
    // The accessor above ignores the pointer it is given, so an unrelated address will do. What
    // matters is that it is not null, which makes the chain ask for a map.
    chain.SetExposureSeries(reinterpret_cast<CExposureSeries *>(&chain)); // any non-null series
    fillPreview(8, 6);
    chain.Process(8, 6, false);
    ASSERT_EQ(Recorder::calls.size(), 1u);
    EXPECT_EQ(Recorder::calls[0].params.depthmapwidth, 3);
    EXPECT_EQ(Recorder::calls[0].params.depthmapheight, 2);
    // The address itself is compared: the map is handed on by pointer and not copied, so it must
    // outlive the run.
    EXPECT_EQ(Recorder::calls[0].params.depthmap, depth);
}

TEST_F(ChainRun, ClosingStepsRunInOrderEvenWithoutOperators)
{
    record();
    pptest::StubDock dock;
    dock.filmType = 3;
    dock.intensity = 1.0f;
    // Sets the dock's row to neutral first; the one value changed after it is then the only reason
    // for a film-type step.
    dock.neutralRow();
    dock.row[22] = 0.5f; // vignette: one film-type operator
    PostProcessingLinks::setDock(&dock);
    pptest::StubLUT lut;
    lut.invertingTable(2);
    PostProcessingLinks::setLUTState(&lut);
    pptest::StubHost host;
    PostProcessingLinks::setHost(&host);
    pptest::StubPainter painter;
    PostProcessingLinks::setSelectivePainter(&painter);
    MP_UI_SetSelectivePainterActive(1);

    CPostProcessing chain;
    // The only operator is switched off, so whatever runs comes from the closing steps.
    chain.m_Operators = {makeOperator(kDevA, {}, false)};
    const std::vector<std::uint16_t> before = fillPreview(8, 6);
    // The host's finished picture is what the painter must receive as the unprocessed image; the
    // pointer is compared below.
    host.result = before.data();
    host.resultWidth = 8;
    host.resultHeight = 6;
    chain.Process(8, 6, false);

    EXPECT_EQ(Recorder::kernels(), std::vector<std::string>{"MP_calcPixelVignette"});
    EXPECT_EQ(chain.m_iFilmType, 3); // taken from the dock at the start
    EXPECT_EQ(painter.calls, 1);
    EXPECT_EQ(painter.unprocessed, before.data());
    // The LUT came last: the painter's mark was inverted too.
    const std::vector<std::uint16_t> after = previewContent();
    // The painter marks the first value with 12345. Inverted it is 53190; had the table run before
    // the painter, 12345 would still stand here. The vignette is only recorded and changes no
    // pixels.
    EXPECT_NEAR(after[0], 65535 - 12345, 2);
    for (std::size_t i = 1; i < after.size(); ++i)
        ASSERT_NEAR(after[i], 65535 - before[i], 2) << i;
}

TEST_F(ChainRun, PainterIsLeftOutInBatchModeAndWhenSwitchedOff)
{
    pptest::StubPainter painter;
    PostProcessingLinks::setSelectivePainter(&painter);
    CPostProcessing chain;
    struct Case {
        int active, batch;
        int calls;
    };
    // Both conditions have to hold: painter switched on and no batch run. Each of the last two
    // cases breaks one of them.
    for (const Case &c : {Case{1, 0, 1}, Case{0, 0, 0}, Case{1, 1, 0}}) {
        painter.calls = 0;
        MP_UI_SetSelectivePainterActive(c.active);
        MP_UI_SetBatchMode(c.batch);
        fillPreview(4, 4);
        chain.Process(4, 4, false);
        EXPECT_EQ(painter.calls, c.calls) << c.active << c.batch;
    }
}

TEST_F(ChainRun, PainterFailureFailsTheRun)
{
    // A painter that could not render (out of memory, missing image) is a
    // failed run: the code comes back and the LUT after it does not run.
    pptest::StubLUT lut;
    lut.invertingTable(2);
    PostProcessingLinks::setLUTState(&lut);
    pptest::StubPainter painter;
    PostProcessingLinks::setSelectivePainter(&painter);
    MP_UI_SetSelectivePainterActive(1);
    CPostProcessing chain;
    // The successful code comes last, so it also shows that the same chain works again after two
    // failed runs.
    for (int code : {-1, -2, 0}) {
        painter.result = code;
        painter.calls = 0;
        fillPreview(4, 4);
        EXPECT_EQ(chain.Process(4, 4, false), code);
        EXPECT_EQ(painter.calls, 1);
        // On failure the painter's mark stays as it wrote it; on success the table inverts it to
        // 53190.
        EXPECT_EQ(previewContent()[0], code == 0 ? 65535 - 12345 : 12345) << code;
        // A failed run must release the busy flag too, or the program would seem to calculate for
        // ever.
        EXPECT_EQ(MP_UI_GetCalcBusy(), 0);
    }
}

TEST_F(ChainRun, LUTStepOnlyWithAnActiveUsableTable)
{
    pptest::StubLUT lut;
    PostProcessingLinks::setLUTState(&lut);
    struct Case {
        const char *name;
        bool active;
        int size;
        int skip;
        bool applied;
    };
    const Case cases[] = {
        {"active", true, 3, 0, true},
        {"inactive", false, 3, 0, false},
        {"skipped while the painter is open", true, 3, 1, false},
        {"size 0", true, 0, 0, false},
        {"size 1 is no table", true, 1, 0, false},
        {"size beyond 64", true, 65, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The data is always a table of size 3; only the stated size changes after it. An unusable
        // size must therefore be refused by the number alone.
        lut.invertingTable(3);
        lut.active = c.active;
        lut.size = c.size;
        MP_UI_SetSkipLUT(c.skip);
        CPostProcessing chain;
        const std::vector<std::uint16_t> before = fillPreview(5, 4);
        chain.Process(5, 4, false);
        const std::vector<std::uint16_t> after = previewContent();
        // Interpolating in the table may round by a step or two, so the applied case has a
        // tolerance. Without the table the picture must be identical.
        if (c.applied)
            EXPECT_NEAR(after[3], 65535 - before[3], 2);
        else
            EXPECT_EQ(after, before);
    }
}

TEST_F(ChainRun, StencilsAreAppliedFromThePaintersList)
{
    pptest::StubStencils stencils;
    stencils.list.iCount = 1;
    stencils.list.fTargetX[0] = 0.25f;
    stencils.list.fTargetY[0] = 0.5f;
    stencils.list.fSourceX[0] = 0.75f;
    stencils.list.fSourceY[0] = 0.5f;
    stencils.list.fRadius[0] = 0.2f;
    PostProcessingLinks::setStencilSource(&stencils);
    const int w = 40, h = 20;
    // The expected picture comes from the engine's own stencil function on the gradient the
    // preview is filled with, so the test covers what the chain passes on and not the stencil
    // arithmetic.
    std::vector<std::uint16_t> expected = gradient(w, h);
    MP_applyStencils(1, stencils.list.fTargetX, stencils.list.fTargetY, stencils.list.fRadius, stencils.list.fSourceX,
                     stencils.list.fSourceY, w, h, expected.data(), expected.data());
    // If the stencil changed nothing, the comparison below would pass even without it.
    ASSERT_NE(expected, gradient(w, h));

    CPostProcessing chain;
    for (int active : {1, 0}) {
        MP_UI_SetStencilActive(active);
        fillPreview(w, h);
        chain.Process(w, h, false);
        EXPECT_EQ(previewContent(), active ? expected : gradient(w, h)) << active;
    }
}

// The video edition's run: no painter steps, wrapping off only below 120
// pixels, and during an export one adjusted table for all frames and no
// calculation-time statistic.
class VideoChainRun : public ChainRun
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and taken down last, so it works in the ordinary
        // edition both times.
        ChainRun::SetUp();
        MP_UI_SetVideoEdition(1);
    }
    void TearDown() override
    {
        // These switches belong to the engine, not to the fixture, and would otherwise carry over
        // into the tests that follow.
        MP_UI_SetVideoExportMode(0);
        MP_UI_SetFrameIndex(0);
        MP_UI_SetVideoEdition(0);
        ChainRun::TearDown();
    }
};

TEST_F(VideoChainRun, PaintersSwitchedOnChangeNothing)
{
    pptest::StubPainter painter;
    PostProcessingLinks::setSelectivePainter(&painter);
    pptest::StubStencils stencils;
    stencils.list.iCount = 1;
    stencils.list.fTargetX[0] = 0.25f;
    stencils.list.fTargetY[0] = 0.5f;
    stencils.list.fSourceX[0] = 0.75f;
    stencils.list.fSourceY[0] = 0.5f;
    stencils.list.fRadius[0] = 0.2f;
    PostProcessingLinks::setStencilSource(&stencils);
    // Both switches are on and both sources are linked, the same conditions under which the tests
    // above see the picture change. Here the edition alone has to keep the steps out.
    MP_UI_SetSelectivePainterActive(1);
    MP_UI_SetStencilActive(1);
    CPostProcessing chain;
    const std::vector<std::uint16_t> before = fillPreview(40, 20);
    EXPECT_EQ(chain.Process(40, 20, false), 0);
    EXPECT_EQ(painter.calls, 0);
    EXPECT_EQ(previewContent(), before);
}

TEST_F(VideoChainRun, WrappingStaysOnFrom120Pixels)
{
    record();
    CPostProcessing chain;
    chain.m_Operators = {makeOperator(kDevA)};
    struct Case {
        int w, h;
        int during;
    };
    // The first two cases try each side at 119 with the other at 300; 120 x 120 is the smallest
    // size that keeps wrapping. The image edition switches it off for 400 x 800, which stays on
    // here.
    for (const Case &c : {Case{119, 300, 0}, Case{300, 119, 0}, Case{120, 120, 1}, Case{300, 200, 1}}) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.w).arg(c.h).toStdString());
        MP_UI_SetPanoramaMode(1);
        Recorder::calls.clear();
        runFull(chain, c.w, c.h);
        ASSERT_EQ(Recorder::calls.size(), 1u);
        EXPECT_EQ(Recorder::calls[0].panorama, c.during);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    }
}

TEST_F(VideoChainRun, ExportAdjustsTheTableOnFrameZeroOnlyAndKeepsTheStatistic)
{
    pptest::StubLUT lut;
    lut.invertingTable(2);
    PostProcessingLinks::setLUTState(&lut);
    pptest::StubHost host;
    PostProcessingLinks::setHost(&host);
    CPostProcessing chain;
    // Does one run on a fresh preview and returns the picture before and after it. The order of
    // the three runs below matters, since the adjusted table is kept from one run to the next.
    const auto run = [&](int exportMode, int frame) {
        MP_UI_SetVideoExportMode(exportMode);
        MP_UI_SetFrameIndex(frame);
        const std::vector<std::uint16_t> before = fillPreview(5, 4);
        chain.Process(5, 4, false);
        return std::make_pair(before, previewContent());
    };
    // Frame 0 of an export builds the inverting table.
    auto [before, after] = run(1, 0);
    // Each value comes out inverted, which proves that the table was built in this run.
    EXPECT_NEAR(after[3], 65535 - before[3], 2);
    // A later frame reuses it, though the loaded table has become the identity.
    for (int i = 0; i < int(lut.data.size()); ++i)
        lut.data[std::size_t(i)] = 1.0f - lut.data[std::size_t(i)];
    std::tie(before, after) = run(1, 7);
    // The stub's table now maps each value to itself, so an adjusted copy made anew would leave
    // the picture as it was. The inverted result shows the one from frame 0.
    EXPECT_NEAR(after[3], 65535 - before[3], 2);
    EXPECT_TRUE(host.statistics.empty());
    // Outside an export every run adjusts the table anew.
    std::tie(before, after) = run(0, 7);
    // Also frame 7, but without the export mode: now the changed table counts and the picture
    // stays.
    EXPECT_NEAR(after[3], before[3], 2);
    // The two export runs added nothing, so the single entry comes from the last run.
    ASSERT_EQ(host.statistics.size(), 1u);
    EXPECT_EQ(host.statistics[0].first, "m_iHighestPPCalcTime");
}

TEST_F(ChainRun, BatchThreadRunPostsTheWindowBookkeepingToTheGuiThread)
{
    record();
    pptest::StubHost host;
    PostProcessingLinks::setHost(&host);
    CPostProcessing chain;
    chain.m_Operators = {makeOperator(kDevA)};
    // Filled here, before the other thread starts; the worker does nothing but the run.
    fillPreview(8, 6);
    // The values a run in another thread takes were assembled here.
    PostProcessingLinks::refreshRunSettings();
    // Deliberately different from the settings just gathered, so the check after the run shows
    // that the run replaced them.
    MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    std::thread worker([&chain] { chain.Process(8, 6, false); });
    // After the join the steps are done, but what was posted to this thread waits until its events
    // are processed.
    worker.join();
    EXPECT_EQ(Recorder::calls.size(), 1u);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b); // handed on in the run's own thread
    EXPECT_EQ(std::vector<float>({r, g, b}), std::vector<float>({0.25f, 0.125f, 0.625f}));
    QElapsedTimer timer;
    timer.start();
    // Delivers the posted calls. The limit of five seconds turns a call that never comes into a
    // failed check instead of a test that hangs.
    while (host.changedCalls == 0 && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_EQ(host.changedCalls, 1);
    // The host must be called in the application's thread, although the run was in another.
    EXPECT_EQ(host.changedThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(host.statistics.size(), 1u);
}

// --- the real kernel runner and dispatcher --------------------------------------------

namespace stand_in {
// Each value depends on itself alone, so this also works when source and target are the same
// array.
int invert(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *)
{
    for (std::size_t i = 0; i < std::size_t(width) * height * 3; ++i)
        dst[i] = std::uint16_t(65535 - src[i]);
    return 0;
}
// Passes its source through, which makes visible which image the chain handed to the operator.
int copySource(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *)
{
    std::copy(src, src + std::size_t(width) * height * 3, dst);
    return 0;
}
} // namespace stand_in

// Runs the chain through the engine's own runner and dispatcher. The table of operators is shared
// by the whole process, so the entries the tests change are saved before and put back after each
// test.
class RealRunner : public ChainRun
{
protected:
    // The operators the tests replace or remove, given back afterwards.
    static constexpr const char *kTouched[] = {"MP_calcPixelPlastics", "MP_calcPixelOriginalBlend",
                                               "MP_calcPixelWarp"};
    void SetUp() override
    {
        ChainRun::SetUp();
        for (int i = 0; i < 3; ++i)
            m_saved[i] = MP_getKernelOperator(kTouched[i]);
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i)
            MP_setKernelOperator(kTouched[i], m_saved[i]);
        ChainRun::TearDown();
    }
    MP_OperatorFunc m_saved[3] = {};
};

TEST_F(RealRunner, OperatorsThatReadTheUnfilteredImageGetTheCopy)
{
    // The chain keeps an unfiltered copy for operators the engine marks this way; without the mark
    // the test would have no subject.
    ASSERT_NE(MP_needsOriginalImage("MP_calcPixelOriginalBlend"), 0);
    ASSERT_EQ(MP_setKernelOperator("MP_calcPixelPlastics", stand_in::invert), 0);
    ASSERT_EQ(MP_setKernelOperator("MP_calcPixelOriginalBlend", stand_in::copySource), 0);
    CPostProcessing chain;
    chain.m_Operators = {makeOperator(kDevA, {0.5f})};
    const std::vector<std::uint16_t> before = fillPreview(6, 5);
    chain.Process(6, 5, false);
    const std::vector<std::uint16_t> inverted = previewContent();
    // Shows that the first operator really changed the working image, so getting the old picture
    // back below cannot come from a step that did nothing.
    ASSERT_EQ(inverted[0], 65535 - before[0]);
    ASSERT_NE(inverted, before);

    SPostProcessingOperator blend = makeOperator("MP_calcPixelOriginalBlend", {1.0f, 1.0f, 1.0f});
    chain.m_Operators.append(blend);
    fillPreview(6, 5);
    chain.Process(6, 5, false);
    EXPECT_EQ(previewContent(), before); // the unfiltered copy was the source
}

// The block the chain describes for an operator, with the preview factor.
std::unique_ptr<MP_Params> chainBlock(const SPostProcessingOperator &op, float scale)
{
    auto block = std::make_unique<MP_Params>();
    // Rows the operator does not have must be zero, as must every field not set below.
    std::memset(static_cast<void *>(block.get()), 0, sizeof(MP_Params));
    block->previewscalingfactor = scale;
    MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
    block->kernel_exponent = MP_UI_GetKernelExponent();
    block->loopstep = MP_UI_GetLoopstep();
    // Static, because the block keeps the address after this function has returned. One zero value
    // stands for the neutral depth map.
    static std::uint16_t zero = 0;
    block->depthmapwidth = block->depthmapheight = 1;
    block->depthmap = &zero;
    for (int k = 0; k < op.m_Rows.size(); ++k)
        std::memcpy(block->p[k], op.m_Rows[k].pfValues, sizeof(block->p[k]));
    return block;
}

TEST_F(RealRunner, ToneMapperRunsAsADirectEngineCallWouldRunIt)
{
    const int w = 24, h = 16;
    // Radius, strength, then the masking curve at 1, normal layer at full opacity and no geometry.
    SPostProcessingOperator tm = makeOperator("MP_calcPixelTMsigmoid", {0.2f, 0.8f, 0.0f, 0.0f, 0.0f});
    SParameterRow curve, layer, geometry;
    curve.eType = SParameterRow::eSpline;
    // Six points as pairs of x and y: x runs 0, 0.2 to 1.0 and y is 1 throughout, so the curve
    // holds nothing back.
    for (int i = 0; i < 6; ++i) {
        curve.pfValues[2 * i] = 0.2f * float(i);
        curve.pfValues[2 * i + 1] = 1.0f;
    }
    layer.eType = SParameterRow::eLayerCombo;
    layer.pfValues[1] = 100.0f;
    geometry.eType = SParameterRow::eGeometry;
    tm.m_Rows << curve << layer << geometry;
    CPostProcessing chain;
    chain.m_Operators = {tm};
    const std::vector<std::uint16_t> source = fillPreview(w, h);
    // A picture four times the preview's size gives the factor 0.25, the same that the block for
    // the direct call gets below.
    chain.Process(w * 4, h * 4, false);
    const std::vector<std::uint16_t> processed = previewContent();
    // Without this, two calls that both did nothing would agree.
    ASSERT_NE(processed, source);

    // The same operator by hand, with the block the chain describes.
    const std::unique_ptr<MP_Params> block = chainBlock(tm, 0.25f);
    std::vector<std::uint16_t> direct = source;
    // Works in place with both transfers on and no progress, as a single step does. The results
    // are compared bit by bit, so any difference between the chain's block and this one that
    // affects the pixels shows.
    executeKernel(getOpenCLManager(), "MP_calcPixelTMsigmoid", w, h, direct.data(), direct.data(), 6, 6, block.get(),
                  -1, 0.0f, 0.0f, true, true);
    EXPECT_EQ(processed, direct);
}

TEST_F(RealRunner, AFailingStepStopsTheRun)
{
    // Nothing is installed for Warp here: the engine answers -2, and the
    // operators after it do not run on an image that missed a step.
    ASSERT_EQ(MP_setKernelOperator("MP_calcPixelWarp", nullptr), 0);
    // This operator would invert the picture, so an unchanged picture proves that it did not run
    // after the failure.
    ASSERT_EQ(MP_setKernelOperator("MP_calcPixelPlastics", stand_in::invert), 0);
    CPostProcessing chain;
    chain.m_Operators = {makeOperator("MP_calcPixelWarp", {0.5f}), makeOperator(kDevA, {0.5f})};
    const std::vector<std::uint16_t> before = fillPreview(6, 5);
    // Keeps what the failing run prints out of the test's output; the text itself is not checked.
    CaptureStdout();
    EXPECT_EQ(chain.Process(6, 5, false), -2);
    GetCapturedStdout();
    EXPECT_EQ(previewContent(), before);

    chain.m_Operators = {makeOperator(kDevA, {0.5f})};
    // The preview is not filled again: it still holds the untouched picture, and one inversion of
    // it is expected.
    EXPECT_EQ(chain.Process(6, 5, false), 0);
    EXPECT_EQ(previewContent()[0], 65535 - before[0]);
}

namespace chain_failure_test {
// Global, because the runner is installed as a plain function and cannot carry state of its own.
// Each test that reads it clears it first.
std::vector<std::string> g_ran;
int failingRunner(OpenCLManager *, const char *name, int, unsigned int, unsigned short *, unsigned short *,
                  unsigned int, unsigned int, MP_Params *, int, float, float, bool, bool)
{
    // Noted before the result is chosen, so the failing step is in the list too. The pixels are
    // not touched.
    g_ran.emplace_back(name);
    return std::string(name) == "MP_calcPixelColorClouds" ? -6 : 0;
}
int throwingRunner(OpenCLManager *, const char *, int, unsigned int, unsigned short *, unsigned short *,
                   unsigned int, unsigned int, MP_Params *, int, float, float, bool, bool)
{
    throw std::bad_alloc();
}
} // namespace chain_failure_test

// A run that ends early gives the panorama mode back as a finished one does:
// a small picture switches it off for the run only.
TEST_F(ChainRun, PanoramaModeComesBackAfterAFailedOrThrowingRun)
{
    using FRunner = decltype(&chain_failure_test::failingRunner);
    struct SCase {
        const char *what;
        FRunner runner;
    };
    for (const SCase &c : {SCase{"failing step", &chain_failure_test::failingRunner},
                           SCase{"exception", &chain_failure_test::throwingRunner}}) {
        SCOPED_TRACE(c.what);
        // Installed anew for each case; the operator below is the one the first runner refuses
        // with -6.
        PostProcessingLinks::setKernelRunner(c.runner);
        CPostProcessing chain;
        chain.m_Operators = {makeOperator(kDevB)};
        // 400 x 800 is a size at which the run switches the panorama mode off, so there is
        // something to restore.
        fillPreview(400, 800);
        MP_UI_SetPanoramaMode(1);
        int result = 0;
        try {
            result = chain.Process(400, 800, false);
        } catch (const std::exception &) {
            // An exception that gets out of the run counts as a failure like a returned code, so
            // the check below accepts either way.
            result = -1;
        }
        EXPECT_NE(result, 0);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
        // Cleared by hand so that the second case starts like the first; this test makes no
        // statement about these two flags.
        MP_UI_SetCalcBusy(0);
        MP_UI_SetStopFlag(0);
    }
}

TEST_F(ChainRun, AFailingOperatorStopsTheRunWithItsResult)
{
    chain_failure_test::g_ran.clear();
    PostProcessingLinks::setKernelRunner(&chain_failure_test::failingRunner);
    CPostProcessing chain;
    chain.m_Operators = {makeOperator(kDevA), makeOperator(kDevB), makeOperator(kCPU, {0.5f})};
    fillPreview(8, 6);
    // The step's own code comes back unchanged. The list below ends with the failing operator, so
    // the third one was not called.
    EXPECT_EQ(chain.Process(8, 6, false), -6);
    EXPECT_EQ(chain_failure_test::g_ran,
              (std::vector<std::string>{"MP_calcPixelPlastics", "MP_calcPixelColorClouds"}));
    EXPECT_EQ(MP_UI_GetCalcBusy(), 0);

    chain_failure_test::g_ran.clear();
    chain.m_Operators = {makeOperator(kDevA), makeOperator(kCPU, {0.5f})};
    // The same chain object without the failing operator runs to its end: nothing of the failure
    // stays behind in it.
    EXPECT_EQ(chain.Process(8, 6, false), 0);
    EXPECT_EQ(chain_failure_test::g_ran.size(), 2u);
}

// The record of the last full run names the chain and its result, a failed
// run too; a tile run and a run without an array of its own leave it alone
// or mark the failure, so a reader can tell the run it waits for.
TEST_F(ChainRun, LastFullRunRecordsTheChainAndItsResult)
{
    chain_failure_test::g_ran.clear();
    PostProcessingLinks::setKernelRunner(&chain_failure_test::failingRunner);
    CPostProcessing failing, good;
    failing.m_Operators = {makeOperator(kDevA), makeOperator(kDevB)};
    good.m_Operators = {makeOperator(kDevA)};
    fillPreview(8, 6);
    fillPreview(6, 4, true);
    // The serial counts on through the whole process, so only the difference from this value can
    // be checked.
    const std::uint64_t start = LastFullChainRun().serial;

    ASSERT_EQ(failing.Process(8, 6, false), -6);
    SChainRunRecord run = LastFullChainRun();
    EXPECT_EQ(run.serial, start + 1);
    EXPECT_EQ(run.chain, &failing);
    EXPECT_EQ(run.result, -6);

    // Run on the other chain, so a tile run that did touch the record would show in the chain as
    // well as in the serial.
    ASSERT_EQ(good.Process(6, 4, true), 0); // a tile run
    EXPECT_EQ(LastFullChainRun().serial, start + 1);
    EXPECT_EQ(LastFullChainRun().chain, &failing);

    ASSERT_EQ(good.Process(8, 6, false), 0);
    run = LastFullChainRun();
    EXPECT_EQ(run.serial, start + 2);
    EXPECT_EQ(run.chain, &good);
    EXPECT_EQ(run.result, 0);
}

} // namespace chain_run_test
} // namespace


namespace {
namespace chain_run_test {

// The logarithmic channel curves square their curve points in the block they
// are given; the chain hands them a copy per run, so the stored operator keeps
// its points and a second run gives the same pixels.
TEST_F(RealRunner, SquaringCurveOperatorLeavesTheStoredPointsAlone)
{
    SPostProcessingOperator op = makeOperator("MP_calcPixelLogColorGradation");
    // The first and third curves are flat at 0.7 and the second is a straight line. Values like
    // 0.7 and 0.2 change when squared (0.49, 0.04); with only 0 and 1 the test would notice
    // nothing.
    for (int k = 0; k < 3; ++k) {
        SParameterRow row;
        row.eType = SParameterRow::eSpline;
        for (int i = 0; i < 6; ++i) {
            row.pfValues[2 * i] = 0.2f * float(i);
            row.pfValues[2 * i + 1] = k == 1 ? 0.2f * float(i) : 0.7f;
        }
        op.m_Rows.append(row);
    }
    SParameterRow combo;
    combo.eType = SParameterRow::eLayerCombo;
    combo.pfValues[1] = 100.0f;
    op.m_Rows.append(combo);
    SParameterRow geometry;
    geometry.eType = SParameterRow::eGeometry;
    op.m_Rows.append(geometry);
    const SPostProcessingOperator stored = op;

    CPostProcessing chain;
    chain.m_Operators = {op};
    const std::vector<std::uint16_t> before = fillPreview(6, 5);
    chain.Process(6, 5, false);
    const std::vector<std::uint16_t> first = previewContent();
    EXPECT_NE(first, before);
    // Three curves with six points each, x and y, so twelve values a row.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 12; ++i)
            ASSERT_EQ(chain.m_Operators.at(0).m_Rows.at(k).pfValues[i], stored.m_Rows.at(k).pfValues[i]) << k << i;
    fillPreview(6, 5);
    chain.Process(6, 5, false);
    // If the squared points had stayed in the operator, this run would square them again and give
    // other pixels.
    EXPECT_EQ(previewContent(), first);
}

// A layer row: the blend method in the first value, the opacity in percent in the second.
SParameterRow comboRow(float method, float opacity)
{
    SParameterRow row;
    row.eType = SParameterRow::eLayerCombo;
    row.pfValues[0] = method;
    row.pfValues[1] = opacity;
    return row;
}

// A geometry row with its default values, for operators that expect the row to be there.
SParameterRow geometryRow()
{
    SParameterRow row;
    row.eType = SParameterRow::eGeometry;
    return row;
}

// The real luminance mask restricts the real operator after it: the darkest
// corner keeps the picture, the brightest takes the operator's result.
TEST_F(ChainRun, RealMaskOperatorRestrictsTheNextOperator)
{
    const int w = 24, h = 16;
    CPostProcessing chain;
    // No recorder is installed here, so the engine's own operators produce the mask and the shift.
    // The mask stands first and limits the one operator after it.
    SPostProcessingOperator mask =
        makeOperator(QStringLiteral("MP_calcPixelMaskLuminance"), {0.5f, 0.0f, 0.5f, 0.0f, 0.0f});
    mask.m_eType = SPostProcessingOperator::eMask;
    mask.m_Rows.append(comboRow(0.0f, 100.0f));
    mask.m_Rows.append(geometryRow());
    SPostProcessingOperator offset = makeOperator(QStringLiteral("MP_calcPixelOffset"), {1.0f, 0.5f});
    offset.m_eType = SPostProcessingOperator::eGeometryType;
    offset.m_Rows.append(comboRow(0.0f, 100.0f));
    offset.m_Rows.append(geometryRow());
    chain.m_Operators = {mask, offset};
    const std::vector<std::uint16_t> source = fillPreview(w, h);
    chain.Process(w, h, false);
    const std::vector<std::uint16_t> out = previewContent();
    // Top-left: luminance 0, mask 0, the picture stays.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[c], source[c]);
    // Bottom-right: the brightest pixel, mask full: the shifted picture
    // (half the width to the right) up to the blend's 1/16384.
    const std::size_t last = (std::size_t(h - 1) * w + (w - 1)) * 3;
    // The picture moves right by half its width, 12 pixels, so the value at column 23 comes from
    // column 11, which is w / 2 - 1.
    const std::size_t shifted = (std::size_t(h - 1) * w + (w / 2 - 1)) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[last + c], source[shifted + c], 8) << c;
    // The shared mask belongs to the run; afterwards the engine must hold no pointer to it.
    EXPECT_EQ(MP_UI_GetSharedMaskBuffer(), nullptr);
}

} // namespace chain_run_test
} // namespace
