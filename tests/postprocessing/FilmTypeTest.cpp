// Film-type passes: which operators a film type turns into, with which
// values, blended by the intensity, and where the pass runs in the chain.
#include "tests/postprocessing/PostProcessingTestSupport.h"
#include "engine/settings/MP_preferences.h"

#include <cmath>

namespace {
namespace film_type_test {

using pptest::Call;
using pptest::Recorder;

class FilmType : public pptest::ChainFixture
{
protected:
    pptest::StubDock dock;

    void SetUp() override
    {
        ChainFixture::SetUp();
        record();
        dock.neutralRow();
        dock.filmType = 2;
        dock.intensity = 1.0f;
        PostProcessingLinks::setDock(&dock);
    }
    void runPass()
    {
        Recorder::calls.clear();
        CPostProcessing chain;
        fillPreview(8, 6);
        chain.Process(8, 6, false);
    }
    const Call *find(const char *kernel) const
    {
        for (const Call &c : Recorder::calls)
            if (c.kernel == kernel)
                return &c;
        return nullptr;
    }
};

TEST_F(FilmType, FilmTypeZeroRunsNothing)
{
    dock.filmType = 0;
    dock.row[22] = 1.0f;
    dock.graining = 0.5f;
    runPass();
    EXPECT_TRUE(Recorder::calls.empty());
}

TEST_F(FilmType, EveryColumnBecomesItsOperator)
{
    float *t = dock.row;
    t[0] = 0.1f;  // gradation
    t[1] = 0.6f;  // brightness
    t[3] = 0.3f;  // sharpen
    t[4] = 0.7f;  // saturation
    t[5] = 0.5f;  // temperature
    t[7] = 0.4f;  // grain size
    t[8] = 0.75f; // palette red
    t[16] = 0.2f; // infrared
    t[17] = 0.3f; // colour mix
    t[18] = 0.9f;
    t[21] = 0.4f; // aura
    t[22] = 0.5f; // vignette
    t[23] = 0.05f;
    dock.graining = 0.6f;
    runPass();
    EXPECT_EQ(Recorder::kernels(),
              (std::vector<std::string>{"MP_calcPixelHueExpose", "MP_calcPixelColorPalette", "MP_calcPixelColorMix",
                                        "MP_calcPixelVignette", "MP_calcPixelGradationLagrange",
                                        "MP_calcPixelBasicTools", "MP_calcPixelSharpen", "MP_calcPixelColorIntensity",
                                        "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain",
                                        "MP_calcPixelGaussAura", "MP_calcPixelmanualbwpoint"}));
    for (const Call &c : Recorder::calls) {
        SCOPED_TRACE(c.kernel);
        EXPECT_TRUE(c.upload);
        EXPECT_TRUE(c.download);
        EXPECT_EQ(c.step, -1);
        EXPECT_TRUE(c.sourceIsDestination);
    }
    const MP_Params &hue = find("MP_calcPixelHueExpose")->params;
    const float a = (1.0f - 0.2f) * 0.5f;
    EXPECT_FLOAT_EQ(hue.p[1][0], a + 0.4f * 0.2f);
    EXPECT_FLOAT_EQ(hue.p[2][0], a + 0.2f);
    EXPECT_FLOAT_EQ(hue.p[6][1], 100.0f);
    const MP_Params &mix = find("MP_calcPixelColorMix")->params;
    EXPECT_FLOAT_EQ(mix.p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(mix.p[1][2], 0.9f);
    const MP_Params &vignette = find("MP_calcPixelVignette")->params;
    EXPECT_FLOAT_EQ(vignette.p[0][0], 0.75f);
    EXPECT_FLOAT_EQ(vignette.p[4][4], 1.0f);
    const MP_Params &gradation = find("MP_calcPixelGradationLagrange")->params;
    EXPECT_FLOAT_EQ(gradation.p[0][3], 0.1f);  // 0.2 - G
    EXPECT_FLOAT_EQ(gradation.p[0][9], 0.9f);  // 0.8 + G
    const MP_Params &basic = find("MP_calcPixelBasicTools")->params;
    EXPECT_FLOAT_EQ(basic.p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(basic.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(basic.p[3][9], 1.0f); // flat curve
    EXPECT_FLOAT_EQ(basic.p[4][1], 100.0f);
    const MP_Params &sharpen = find("MP_calcPixelSharpen")->params;
    EXPECT_FLOAT_EQ(sharpen.p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(sharpen.p[2][1], 100.0f); // standard rows from 1
    const MP_Params &grain = find("MP_calcPixelAddGrain")->params;
    EXPECT_FLOAT_EQ(grain.p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(grain.p[1][0], 0.4f);
    EXPECT_FLOAT_EQ(grain.p[2][11], 0.31f);
    const MP_Params &aura = find("MP_calcPixelGaussAura")->params;
    EXPECT_FLOAT_EQ(aura.p[2][0], 0.1f);
    const MP_Params &bw = find("MP_calcPixelmanualbwpoint")->params;
    EXPECT_FLOAT_EQ(bw.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(bw.p[1][0], 1.0f);
}

TEST_F(FilmType, IntensityBlendsTowardsTheNeutralValues)
{
    struct Case {
        const char *name;
        float intensity;
        int column;
        float value;
        const char *kernel; // null: nothing runs
        float expected;     // p[0][0]
    };
    const Case cases[] = {
        {"palette at full intensity", 1.0f, 8, 0.75f, "MP_calcPixelColorPalette", 0.5f + std::pow(0.25f, 0.75f)},
        {"palette at half intensity", 0.5f, 8, 0.75f, "MP_calcPixelColorPalette", 0.5f + std::pow(0.125f, 0.75f)},
        {"smoothing at half intensity", 0.5f, 3, -0.4f, "MP_calcPixelDeNoiseAverage", 0.2f},
        {"infrared at the threshold", 1.0f, 16, 0.004f, nullptr, 0.0f},
        {"temperature blends towards 0.36", 0.5f, 5, 0.46f, "MP_calcPixelColorTemperature", 0.41f},
        {"intensity 0 neutralises", 0.0f, 22, 1.0f, nullptr, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dock.neutralRow();
        dock.row[c.column] = c.value;
        dock.intensity = c.intensity;
        runPass();
        if (!c.kernel) {
            EXPECT_TRUE(Recorder::calls.empty());
            continue;
        }
        ASSERT_EQ(Recorder::calls.size(), 1u);
        EXPECT_EQ(Recorder::calls[0].kernel, c.kernel);
        EXPECT_NEAR(Recorder::calls[0].params.p[0][0], c.expected, 1e-5f);
    }
}

TEST_F(FilmType, WithoutIntensityOnlyGrainAndThePointsRun)
{
    dock.row[22] = 0.8f;
    dock.row[24] = 0.9f; // white point: not blended
    dock.intensity = 0.0f;
    dock.graining = 0.3f;
    runPass();
    EXPECT_EQ(Recorder::kernels(), (std::vector<std::string>{"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}));
}

TEST_F(FilmType, PassRunsBeforeOrAfterTheOperators)
{
    dock.row[22] = 0.5f;
    CPostProcessing chain;
    chain.m_Operators = {pptest::makeOperator("MP_calcPixelPlastics")};
    for (int post : {0, 1}) {
        MP_UI_SetFilmTypPrePost(post);
        Recorder::calls.clear();
        fillPreview(8, 6);
        chain.Process(8, 6, false);
        const std::vector<std::string> expected =
            post ? std::vector<std::string>{"MP_calcPixelPlastics", "MP_calcPixelVignette"}
                 : std::vector<std::string>{"MP_calcPixelVignette", "MP_calcPixelPlastics"};
        EXPECT_EQ(Recorder::kernels(), expected) << post;
    }
}

} // namespace film_type_test
} // namespace
