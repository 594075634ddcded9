// The film-type pass: a row of the dock's film-type table, blended with the
// intensity towards its neutral values, turned into up to twelve engine
// operators. Every operator moves the image to the device and back.
#include "postprocessing/CPostProcessing.h"

#include "postprocessing/PostProcessingLinks.h"

#include "engine/base/MP_params.h"
#include "engine/top/OpenCLManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {
namespace ppfilm {

// These are positions in afFilmTypeRow, which is copied unchanged, so the order must match that
// array. The palette takes columns 8 to 15, which is why cInfrared is set to 16 by hand; cColumns
// comes out as 25.
enum Column {
    cGradation = 0,
    cBrightness,
    cContrast,
    cDenoiseSharp,
    cSaturation,
    cTemperature,
    cGrainStrength,
    cGrainSize,
    cPaletteFirst, // red, orange, yellow, green, cyan, blue, purple, magenta
    cInfrared = 16,
    cColorizeI,
    cColorizeR,
    cColorizeG,
    cColorizeB,
    cAura,
    cVignette,
    cBlackPoint,
    cWhitePoint,
    cColumns
};

// The tolerance absorbs float rounding from the blend, so a value that is neutral but for rounding
// does not cost a trip to the device.
bool differs(float value, float neutral) { return std::fabs(value - neutral) >= 0.001f; }

// Six x, y pairs. The parameter is a reference to an array, so sizeof covers all twelve floats;
// with a plain pointer it would be the size of the pointer.
void setCurve(MP_Params *params, int k, const float (&points)[12])
{
    std::memcpy(params->p[k], points, sizeof(points));
}

// Row k the flat curve, row k+1 normal layer at full opacity, row k+2 no geometry.
void standardRows(MP_Params *params, int k)
{
    // The y value is 1.0 at all six points. Row k+2 is not written here and keeps what fresh()
    // left in it.
    static const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    setCurve(params, k, flat);
    params->p[k + 1][0] = 0.0f;
    params->p[k + 1][1] = 100.0f;
}

void normalLayer(MP_Params *params, int k)
{
    params->p[k][0] = 0.0f;
    params->p[k][1] = 100.0f;
}

} // namespace ppfilm
} // namespace

void CPostProcessing::RunFilmType(int fullWidth, int fullHeight, bool /*tile*/, std::uint16_t *image, int width,
                                  int height)
{
    using namespace ppfilm;
    float t[cColumns] = {};
    // The row comes with the run's values: the dock's selected film type.
    const SChainRunSettings now = m_pRun ? SChainRunSettings() : PostProcessingLinks::runSettings();
    const SChainRunSettings &settings = m_pRun ? *m_pRun : now;
    // The row must belong to the film type stored in the chain. If the dock's selection has
    // another number, the image stays as it is rather than getting a different film's look.
    if (m_iFilmType < 1 || !image || width < 1 || height < 1 || !settings.bFilmTypeRow
        || settings.iFilmType != m_iFilmType)
        return;
    std::copy(settings.afFilmTypeRow, settings.afFilmTypeRow + cColumns, t);

    const float d = m_fFilmTypeIntensity;
    // Intensity 0 gives the neutral value and 1 the table's: saturation 0.8 at intensity 0.5
    // becomes 0.4 + 0.25 = 0.65. Each neutral value here must match the one tested further down,
    // or the operator would run at intensity 0 as well.
    const auto blend = [d, &t](int column, float neutral) { return d * t[column] + (1.0f - d) * neutral; };
    const float gradation = blend(cGradation, 0.0f);
    const float brightness = blend(cBrightness, 0.5f);
    const float contrast = blend(cContrast, 0.5f);
    const float denoiseSharp = blend(cDenoiseSharp, 0.0f);
    const float saturation = blend(cSaturation, 0.5f);
    const float temperature = blend(cTemperature, 0.36f);
    float palette[8];
    for (int i = 0; i < 8; ++i)
        palette[i] = blend(cPaletteFirst + i, 0.5f);
    const float infrared = blend(cInfrared, 0.0f);
    const float colorize = blend(cColorizeI, 0.0f);
    const float aura = blend(cAura, 0.0f);
    const float vignette = blend(cVignette, 0.0f);

    auto block = std::make_unique<MP_Params>();
    MP_Params *params = block.get();
    // The image is both source and target, so each operator works on the result of the one before,
    // and changing the order of the blocks below changes the picture.
    const auto run = [&](const char *kernel) {
        PostProcessingLinks::kernelRunner()(getOpenCLManager(), kernel, width, unsigned(height), image, image, 6, 6,
                                            params, -1, 0.0f, 0.0f, true, true);
    };
    // The same row means something else to each kernel, so every block starts with this call
    // before it sets its own values.
    const auto fresh = [&] { PrepareParams(params, fullWidth, fullHeight, width, height); };

    if (infrared > 0.005f) {
        fresh();
        const float Z = infrared;
        const float a = (1.0f - Z) * 0.5f;
        // At Z = 1 the six values are 0, 0.4, 1, 0.1, 0, 0; at Z = 0.5 they are 0.25, 0.45, 0.75,
        // 0.3, 0.25, 0.25. As Z nears 0 they all approach 0.5.
        const float values[6] = {a, a + 0.4f * Z, a + Z, a + 0.1f * Z, a, a};
        for (int k = 0; k < 6; ++k)
            params->p[k][0] = values[k];
        normalLayer(params, 6);
        run("MP_calcPixelHueExpose");
    }

    {
        float shaped[8];
        bool any = false;
        for (int i = 0; i < 8; ++i) {
            const float v = palette[i] - 0.5f;
            // The sign is taken apart because pow of a negative base with a fractional exponent is
            // not a number. The exponent strengthens small shifts: 0.6 gives v = 0.1 and about
            // 0.68, and 0.4 mirrors it at about 0.32.
            shaped[i] = (v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f) * std::pow(std::fabs(v), 0.75f) + 0.5f;
            any = any || differs(shaped[i], 0.5f);
        }
        // One operator takes all eight colours, so a single shifted one is enough to run it, with
        // the others at 0.5.
        if (any) {
            fresh();
            for (int k = 0; k < 8; ++k)
                params->p[k][0] = shaped[k];
            normalLayer(params, 8);
            run("MP_calcPixelColorPalette");
        }
    }

    if (differs(colorize, 0.0f)) {
        fresh();
        // Only the strength follows the intensity; the colour goes unblended from the row into
        // slots 2 to 4.
        params->p[0][0] = colorize;
        params->p[1][2] = t[cColorizeR];
        params->p[1][3] = t[cColorizeG];
        params->p[1][4] = t[cColorizeB];
        normalLayer(params, 2);
        run("MP_calcPixelColorMix");
    }

    if (differs(vignette, 0.0f)) {
        fresh();
        // Maps the signed strength around 0.5: 0.4 becomes 0.7 and -0.4 becomes 0.3.
        params->p[0][0] = 0.5f * vignette + 0.5f;
        params->p[1][0] = 0.1f;
        params->p[2][0] = 1.0f;
        params->p[3][0] = 0.5f;
        params->p[3][1] = 0.5f;
        params->p[4][2] = 1.0f;
        params->p[4][3] = 1.0f;
        params->p[4][4] = 1.0f;
        normalLayer(params, 5);
        run("MP_calcPixelVignette");
    }

    if (differs(gradation, 0.0f)) {
        fresh();
        const float G = gradation;
        // A positive G makes an S-curve with fixed ends: G = 0.1 gives y = 0, 0.1, 0.35, 0.65,
        // 0.9, 1. A negative G flattens the middle instead.
        const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f - G, 0.4f, 0.4f - 0.5f * G,
                                 0.6f, 0.6f + 0.5f * G, 0.8f, 0.8f + G, 1.0f, 1.0f};
        setCurve(params, 0, curve);
        normalLayer(params, 1);
        run("MP_calcPixelGradationLagrange");
    }

    if (differs(brightness, 0.5f) || differs(contrast, 0.5f)) {
        fresh();
        params->p[0][0] = brightness;
        params->p[1][0] = contrast;
        params->p[2][0] = 0.5f;
        standardRows(params, 3);
        run("MP_calcPixelBasicTools");
    }

    if (differs(denoiseSharp, 0.0f)) {
        fresh();
        // The sign only selects the kernel below, and the strength is passed without it: -0.3 runs
        // the averaging denoiser at 0.3, and 0.3 runs the sharpener at 0.3.
        params->p[0][0] = std::fabs(denoiseSharp);
        standardRows(params, 1);
        run(denoiseSharp < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }

    if (differs(saturation, 0.5f)) {
        fresh();
        params->p[0][0] = saturation;
        standardRows(params, 1);
        run("MP_calcPixelColorIntensity");
    }

    if (differs(temperature, 0.36f)) {
        fresh();
        params->p[0][0] = temperature;
        standardRows(params, 1);
        run("MP_calcPixelColorTemperature");
    }

    // The strength is the chain's own graining value, not the cGrainStrength column, and the
    // intensity does not scale it. Only the grain size comes from the row.
    if (differs(m_fFilmTypeGraining, 0.0f)) {
        fresh();
        static const float grainCurve[12] = {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1.0f, 0.31f};
        params->p[0][0] = m_fFilmTypeGraining;
        params->p[1][0] = t[cGrainSize];
        setCurve(params, 2, grainCurve);
        normalLayer(params, 3);
        run("MP_calcPixelAddGrain");
    }

    if (differs(aura, 0.0f)) {
        fresh();
        params->p[0][0] = 0.2f;
        params->p[1][0] = aura;
        params->p[2][0] = 0.25f * aura;
        normalLayer(params, 3);
        run("MP_calcPixelGaussAura");
    }

    // Both points are read straight from the row, without the blend, so this block depends on the
    // film type alone and can run at intensity 0 too.
    if (differs(t[cBlackPoint], 0.0f) || differs(t[cWhitePoint], 1.0f)) {
        fresh();
        params->p[0][0] = t[cBlackPoint];
        params->p[1][0] = t[cWhitePoint];
        normalLayer(params, 2);
        run("MP_calcPixelmanualbwpoint");
    }
}
