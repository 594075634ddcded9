// The band tasks the colour operators share with the composites, started as
// a composite starts them: the family state filled, row bands on the runner.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/colour/MP_colourbands.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/colour/MP_colourstate.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <cstdint>

namespace colourbands_test {

using namespace colour_test;

// Starts the shared band tasks directly and compares their output with the same arithmetic written
// out in the test. Each test points the global MP_colourState at its own local images, planes or
// counters, sets the factors the task reads, and then runs the bands, which find the state through
// job.shared. Results come back through those same buffers or through global tables. The state
// must be complete before the bands start, and a task that depends on geometry sets or on a table
// needs these prepared first.
Image pixels3(std::initializer_list<std::array<unsigned short, 3>> list)
{
    Image img;
    for (const auto &p : list)
        img.insert(img.end(), p.begin(), p.end());
    return img;
}

class ColourBands : public ColourFixture
{
protected:
    void SetUp() override
    {
        ColourFixture::SetUp();
        // The state is global and still holds pointers into the previous test's local buffers, so
        // it is cleared before each test.
        MP_colourState = MP_ColourState{};
    }
    // Rows [0, h) in four bands with the family state.
    static void runRows(MP_WorkerFunc fn, const MP_Params *params, int h = kH)
    {
        // Value initialisation zeroes the fields that are not set here. h must not exceed the rows
        // of the images in the state, since the bands together cover [0, h).
        TaskFuncParams job{};
        job.params = params;
        job.shared = &MP_colourState;
        MP_runBands(fn, job, h, 4);
    }
};

TEST_F(ColourBands, LayerGeometryBlendAndOpacityMix)
{
    const Image src = noiseImage(kW, kH, 1);
    Image processed = sceneImage(kW, kH);
    Image dst(src.size(), 0);
    MP_ColourState &st = MP_colourState;
    st.width = kW;
    st.height = kH;
    st.source = src.data();
    st.result = processed.data();
    st.destination = dst.data();
    st.layerOpacity = 1.0f;
    MP_Params p = baseParams();
    runRows(MP_blendLayerGeometryBand, &p);
    for (std::size_t i = 0; i < dst.size(); ++i)
        ASSERT_EQ(dst[i], stored(processed[i])) << i;

    // Geometry: outside the centre ellipse the source, inside the processed.
    setCentreGeometry(p, 3);
    // The sets have to be prepared after the geometry is written to p and before the bands run,
    // because the band task only receives the params.
    ASSERT_EQ(MP_prepareGeometrySets(kW, kH, 3, &p), 0);
    runRows(MP_MT_CalcLayerBlendRow8, &p); // the composites' name, same task
    const std::size_t corner = 0, centre = (std::size_t(kH / 2) * kW + kW / 2) * 3;
    EXPECT_EQ(dst[corner], stored(src[corner]));
    EXPECT_EQ(dst[centre], stored(processed[centre]));

    // Opacity mix in 14-bit fixed point.
    for (float o : {0.0f, 0.25f, 1.0f}) {
        st.layerOpacity = o;
        runRows(MP_mixOpacityBand, &p);
        // The two weights add up to 16384, so 0 gives the source and 1 the processed image
        // exactly. At 0.25, f is 4096: processed 40000 over source 20000 gives 10000 + 15000 =
        // 25000. The sum stays below 2^30, so int is wide enough.
        const int f = int(o * 16384.0f);
        for (std::size_t i = 0; i < dst.size(); ++i)
            ASSERT_EQ(dst[i], (f * processed[i] + (16384 - f) * src[i]) >> 14) << o;
    }
}

TEST_F(ColourBands, ChannelHistogramsCountEveryValue)
{
    const Image src = noiseImage(kW, kH, 4);
    // Eight separate blocks of 65536 counters, one per task, so that no two tasks write the same
    // counter. Starting at -5 shows whether each task clears its own block: counting on top of it
    // would leave every total 40 too low.
    std::vector<std::int32_t> block(8 * 65536, -5);
    MP_ColourState &st = MP_colourState;
    st.width = kW;
    st.height = kH;
    st.source = src.data();
    st.histograms = block.data();
    MP_Params p = baseParams();
    // Eight tasks, band k over rows [k h / 8, (k + 1) h / 8).
    for (int k = 0; k < 8; ++k) {
        TaskFuncParams job{};
        job.params = &p;
        job.shared = &st;
        job.index = k;
        // The end of band k and the start of band k + 1 come from the same expression, so the rows
        // are neither skipped nor counted twice, whatever kH is.
        job.ystart = int(k * 0.125 * kH);
        job.yend = MP_min(kH, int((k + 1) * 0.125 * kH));
        runWorkerTask(MP_MT_CalcChannelHistogram, &job);
    }
    // The counters are complete only once the tasks have finished, so the blocks must not be
    // summed before this wait.
    waitWorkerTasks();
    std::vector<std::int64_t> want(65536, 0), got(65536, 0);
    for (unsigned short v : src)
        ++want[v];
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 65536; ++i)
            got[i] += block[std::size_t(k) * 65536 + i];
    EXPECT_EQ(got, want);
}

TEST_F(ColourBands, PastellAtZeroKeepsValueAndSaturation)
{
    const Image src = pixels3({{40000, 40000, 40000}, {0, 0, 0}, {50000, 20000, 10000}});
    Image dst(src.size(), 1);
    MP_ColourState &st = MP_colourState;
    st.width = 3;
    st.height = 1;
    st.source = src.data();
    st.destination = dst.data();
    st.strength = 0.0f;
    MP_Params p = baseParams();
    // The images have a single row, so h is 1 here; the default kH would run past their end.
    runRows(MP_calcPastellBand, &p, 1);
    const float V = 40000.0f * kInv;
    EXPECT_LE(std::abs(int(dst[0]) - int(V * 65535.0f)), 1);
    // Grey does not come back quite neutral: green and blue end 0.001 below red, about 66 codes,
    // which puts them near 39934.
    EXPECT_LE(std::abs(int(dst[1]) - int((V - 0.001f) * 65535.0f)), 1);
    EXPECT_EQ(dst[1], dst[2]);
    // The codes are promoted to int and cannot cancel out, so a sum of 0 means that all three
    // channels are 0.
    EXPECT_EQ(dst[3] + dst[4] + dst[5], 0);
    EXPECT_LE(std::abs(int(dst[6]) - 50000), 1);
    EXPECT_LE(std::abs(int(dst[7]) - 20000), 1);
    EXPECT_LE(std::abs(int(dst[8]) - 10000), 1);
    // Full strength: value lifted to V^0.1, saturation to S x 0.2875.
    st.strength = 1.0f;
    runRows(MP_MT_CalcPastellColors, &p, 1);
    // For 50000, 20000, 10000 the value rises to about 0.973, red near 63786. Saturation falls
    // from 0.8 to 0.23, which puts blue near 49115.
    const float V2 = std::pow(50000.0f * kInv, 0.1f);
    const float S2 = (40000.0f / 50000.0f) * 0.2875f;
    EXPECT_LE(std::abs(int(dst[6]) - int(V2 * 65535.0f)), 1);
    EXPECT_LE(std::abs(int(dst[8]) - int((1.0f - S2) * V2 * 65535.0f)), 2);
}

TEST_F(ColourBands, FlattenLuminanceMaskTableAndApply)
{
    const Image flat = flatImage(kW, kH, 30000, 20000, 10000);
    // One entry per pixel, not per channel. The fill of 1 differs from both expected values, so a
    // skipped pixel shows.
    std::vector<unsigned short> grey(std::size_t(kW) * kH, 1), mask(std::size_t(kW) * kH, 1);
    MP_ColourState &st = MP_colourState;
    st.width = kW;
    st.height = kH;
    st.source = flat.data();
    st.greyPlane = grey.data();
    st.flatnessPlane = mask.data();
    MP_Params p = baseParams();
    runRows(MP_calcFlattenMaskBand, &p);
    EXPECT_EQ(mask, std::vector<unsigned short>(mask.size(), 65535));
    EXPECT_EQ(grey, std::vector<unsigned short>(grey.size(), 20000));

    MP_initFlattenLuminanceTable(20000.0f / 65535.0f, 0.5f, 0.0f);
    EXPECT_EQ(MP_flattenLuminanceTable[20000], int(16383 * 0.5f));
    // The offset is 6553 codes for the width plus 10 to be clear of the edge, so entry 26563 must
    // have no weight left.
    EXPECT_EQ(MP_flattenLuminanceTable[20000 + int(0.1 * 65535) + 10], 0); // width 0.1 at softness 0
    MP_initFlattenLuminanceTable(std::nanf(""), 2.0f, -4.0f);               // held to 0..1
    EXPECT_EQ(MP_flattenLuminanceTable[0], 16383);

    // Apply: at full weight and a flat area the processed image becomes its
    // own power curve; with weight 0 it falls back to the source.
    MP_initFlattenLuminanceTable(20000.0f / 65535.0f, 1.0f, 0.0f);
    Image processed = flatImage(kW, kH, 40000, 40000, 40000);
    st.result = processed.data();
    st.exponent = 2.0f;
    runRows(MP_MT_CalcFlattenLuminance, &p);
    // Both weights peak at 16383, not 16384, so one part in 16384 of the source remains at each of
    // the two mixes. The power curve takes 40000 to about 24414, and the red source value of 30000
    // shifts that by less than one code.
    const std::int64_t f = 16383, o = 65535 >> 2;
    const std::int64_t P = std::int64_t(std::pow(40000.0f * kInv, 2.0f) * 65535.0f);
    const std::int64_t s0 = 30000;
    const std::int64_t A = ((16384 - f) * s0 + f * P) >> 14;
    EXPECT_EQ(processed[0], ((16384 - o) * s0 + o * A) >> 14);
}

TEST_F(ColourBands, ChannelPowerAndLogPowTables)
{
    MP_ColourState &st = MP_colourState;
    // Three different exponents, so that tables swapped between channels would fail. Red's table
    // is MP_curveTable.
    st.channelExponent[0] = 2.0f;
    st.channelExponent[1] = 1.0f;
    st.channelExponent[2] = 0.5f;
    st.logPowExponent = 1.5f;
    st.logPowScale = 3.0f;
    MP_Params p = baseParams();
    TaskFuncParams job{};
    job.params = &p;
    job.shared = &st;
    // The bands run over the 65536 table entries instead of image rows. Five does not divide that
    // number, so the bands cannot all be equal and the split has to cover the remainder.
    MP_runBands(MP_MT_CalcChannelPowerTables, job, 65536, 5);
    MP_runBands(MP_MT_CalcLogPowTable, job, 65536, 5);
    for (int i : {0, 1, 1000, 32768, 65535}) {
        const float x = float(i) * kInv;
        EXPECT_FLOAT_EQ(MP_curveTable[i], std::pow(x, 2.0f));
        EXPECT_FLOAT_EQ(MP_channelPowTableG[i], x);
        EXPECT_FLOAT_EQ(MP_channelPowTableB[i], std::pow(x, 0.5f));
        // Adding 1 keeps the logarithm finite and at 0 for entry 0; the last entry comes to about
        // ln(2)^1.5 x 3 = 1.73.
        EXPECT_FLOAT_EQ(MP_getOneSidedPowTable()[i], std::pow(std::log(x + 1.0f), 1.5f) * 3.0f);
    }
}

} // namespace colourbands_test
