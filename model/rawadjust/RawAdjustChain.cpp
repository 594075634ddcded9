/*
 * Applies a RAW adjust record to an image of 16-bit values, three per pixel, by running engine
 * operators over one buffer in a fixed order. plan() compares the record with its neutral values
 * to choose the steps, and plannedCost() sums their weights for the progress bar. CRawAdjustRun
 * then fills rows of one shared parameter block for each chosen step and hands it to the kernel
 * runner, so each operator works on the result of the one before. The first nonzero code stops the
 * chain and is returned; the buffer is not rolled back.
 */
#include "model/rawadjust/RawAdjustChain.h"

#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"

#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_statistics.h"
#include "engine/top/OpenCLManager.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>

namespace {

// Null selects executeKernel. A run reads this pointer once, in the constructor of CRawAdjustRun,
// so a runner set while a chain is working takes effect with the next chain.
RawAdjustKernelRunner g_runner = nullptr;
// Held without ownership: nothing here deletes it, so whoever sets the masks must keep them alive
// while they are set.
IRawAdjustPainterMasks *g_painterMasks = nullptr;

using D = SRawModuleData;

// Differences below 0.001 count as neutral: 0.5004 against 0.5 does not start a step, 0.502 does.
// A NaN also counts as neutral, because its comparison is false.
bool differs(float value, float neutral) { return std::fabs(value - neutral) >= 0.001f; }

// Puts the engine's log flag and panorama mode back however the chain ends.
struct SEngineFlagsRestore {
    // The flags are read when the object is constructed, so it must exist before the chain changes
    // either of them.
    int verbose = MP_UI_GetVerbose();
    int panorama = MP_UI_GetPanoramaMode();
    ~SEngineFlagsRestore()
    {
        MP_UI_SetVerbose(verbose);
        MP_UI_SetPanoramaMode(panorama);
    }
};

// Overwrites just the leading entries of the row; those past the list keep what an earlier step
// left there. The list must fit the row.
void setRow(MP_Params &p, int row, std::initializer_list<float> values)
{
    int i = 0;
    for (float v : values)
        p.p[row][i++] = v;
}
// The steps that use this clear the row after their last one, so that values from an earlier step
// with more rows do not stay there.
void clearRow(MP_Params &p, int row) { std::memset(p.p[row], 0, sizeof(p.p[row])); }
// A curve is six x, y pairs with x from 0 to 1 in steps of 0.2. Here y is 1 throughout, so no part
// of the range is favoured.
void flatCurve(MP_Params &p, int row) { setRow(p, row, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}); }
// y goes 0, 0.8, 1, 1, 0.8, 0, so both ends of the range get nothing and the middle gets
// everything.
void bellCurve(MP_Params &p, int row) { setRow(p, row, {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}); }
float clamp01(float x) { return x < 0.0f ? 0.0f : x > 1.0f ? 1.0f : x; }
// Builds the six points from a low, middle and high value, each adding a quarter of itself to
// neighbouring points. With s = 0, m = 1 and l = 0 the y values are 0, 0.25, 1, 1, 0.25, 0. Sums
// can pass 1, as s = m = 1 gives 1.25 at x = 0.2, hence the clamp.
void toneCurve(MP_Params &p, int row, float s, float m, float l)
{
    setRow(p, row,
           {0, clamp01(s), 0.2f, clamp01(s + m * 0.25f), 0.4f, clamp01(s * 0.25f + m), 0.6f, clamp01(l * 0.25f + m),
            0.8f, clamp01(l + m * 0.25f), 1, clamp01(l)});
}

} // namespace

void SetRawAdjustKernelRunner(RawAdjustKernelRunner runner) { g_runner = runner; }
void SetRawAdjustPainterMasks(IRawAdjustPainterMasks *masks) { g_painterMasks = masks; }
IRawAdjustPainterMasks *RawAdjustPainterMasks() { return g_painterMasks; }

// Sets every float to 0.5 first and then overrides those whose neutral lies elsewhere, so the
// blanket loop has to stay first. The numbers must agree with the ones plan() compares against;
// where they differ, a step would run although nothing was adjusted.
SRawModuleData RawAdjustNeutralData()
{
    SRawModuleData d;
    for (int v = 0; v < D::kFloatCount; ++v)
        d.Set(D::EValueFloat(v), 0.5f);
    d.Set(D::eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    for (D::EValueFloat v : {D::eWHITEBALANCE_RED, D::eWHITEBALANCE_GREEN, D::eWHITEBALANCE_BLUE})
        d.Set(v, 1.0f);
    d.Set(D::eDENOISE_QUALITY, 0.2222222f);
    // This loop and the range loops below go by enum order, so an enumerator inserted between the
    // two ends receives the same neutral value without further notice.
    for (int v = D::eDENOISE_NOISE; v <= D::eDENOISE_SHARPEN; ++v)
        d.Set(D::EValueFloat(v), 0.0f);
    for (D::EValueFloat v : {D::eEXPOSE_BRILLIANCE, D::eEXPOSE_BALANCE_SHADOWS, D::eEXPOSE_BALANCE_LIGHTS,
                             D::eEXPOSE_BLACKPOINT, D::eCOLOR_ABERRATION, D::eCOLOR_PASTELL, D::eCOLOR_BLEACHBYPASS,
                             D::eCOLOR_GAMMA_RED, D::eCOLOR_GAMMA_GREEN, D::eCOLOR_GAMMA_BLUE})
        d.Set(v, 0.0f);
    d.Set(D::eEXPOSE_WHITEPOINT, 1.0f);
    for (int v = D::eDETAIL_CLARITY; v <= D::eDETAIL_MICRODETAIL_LIGHTS; ++v)
        d.Set(D::EValueFloat(v), 0.25f);
    for (int v = D::eFX_FOG; v <= D::eFX_FRACTALGRAIN; ++v)
        d.Set(D::EValueFloat(v), 0.0f);
    for (int v = D::eCOLORFILTER_RED; v <= D::eCOLORFILTER_PURPLE; ++v)
        d.Set(D::EValueFloat(v), 0.0f);
    d.Set(D::eDISTORTION_AUTOFIT, true);
    return d;
}

// Adapter through which plan() lets CExposureSeries::HasRawGeometry() read the geometry values of
// a record. The floats are passed on unscaled, and the auto-fit flag becomes 1 or 0.
float CRawAdjustGeometry::RawGeometryValue(ERawGeometry value) const
{
    switch (value) {
    case ERawGeometry::Lens: return m_Record.Get(D::eDISTORTION_LENS);
    case ERawGeometry::Vertical: return m_Record.Get(D::eDISTORTION_VERTICAL);
    case ERawGeometry::Horizontal: return m_Record.Get(D::eDISTORTION_HORIZONTAL);
    case ERawGeometry::Rotate: return m_Record.Get(D::eDISTORTION_ROTATE);
    case ERawGeometry::Zoom: return m_Record.Get(D::eDISTORTION_ZOOM);
    case ERawGeometry::Aspect: return m_Record.Get(D::eDISTORTION_ASPECT);
    case ERawGeometry::ScrollH: return m_Record.Get(D::eDISTORTION_SCROLLH);
    case ERawGeometry::ScrollV: return m_Record.Get(D::eDISTORTION_SCROLLV);
    case ERawGeometry::TrapezH: return m_Record.Get(D::eDISTORTION_TRAPEZH);
    case ERawGeometry::TrapezV: return m_Record.Get(D::eDISTORTION_TRAPEZV);
    case ERawGeometry::StretchH: return m_Record.Get(D::eDISTORTION_STRETCHH);
    case ERawGeometry::StretchV: return m_Record.Get(D::eDISTORTION_STRETCHV);
    case ERawGeometry::Vignette: return m_Record.Get(D::eDISTORTION_VIGNETTE);
    case ERawGeometry::AutoFit: return m_Record.Get(D::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
    }
    // Reached for a value without a case above; 0.5 is also the blanket neutral in
    // RawAdjustNeutralData().
    return 0.5f;
}

namespace {

// Made once per chain and constant afterwards, so the weights summed at the start belong to the
// same steps that later run.
struct SChainPlan {
    bool color, noise, clouds, banding, smooth, hotpixel, temperature, whitebalance, chromaticZoom, aberration,
        colorBalance, bwCorrection, ev, brilliance, basicTools, dynLuminance, lightShadow, softContrast,
        balanceShadowLight, bwPoint, clarity, microdetail, softdetail, filters[8], vibrance, intensity,
        gammaColor, hsl, palette, colorLightShadow, pastell, bleach, vignette, geometry, sharpen;
};

SChainPlan plan(const SRawModuleData &r)
{
    auto g = [&](D::EValueFloat v) { return r.Get(v); };
    SChainPlan s{};
    s.color = differs(g(D::eDENOISE_COLOR), 0);
    s.noise = differs(g(D::eDENOISE_NOISE), 0);
    s.clouds = differs(g(D::eDENOISE_COLORCLOUDS), 0);
    s.banding = differs(g(D::eDENOISE_BANDING), 0);
    s.smooth = differs(g(D::eDENOISE_SMOOTH), 0);
    s.hotpixel = differs(g(D::eDENOISE_HOTPIXEL), 0);
    s.temperature = differs(g(D::eWHITEBALANCE_TEMPERATURE), 0.34814814f);
    // Tests the channels against each other, not against 1: equal factors such as 0.8, 0.8, 0.8
    // skip the step. The comparison is exact, so even a difference below 0.001 runs it.
    s.whitebalance = !(g(D::eWHITEBALANCE_RED) == g(D::eWHITEBALANCE_GREEN)
                       && g(D::eWHITEBALANCE_GREEN) == g(D::eWHITEBALANCE_BLUE));
    s.chromaticZoom = differs(g(D::eCOLOR_CA_GREEN), 0.5f) || differs(g(D::eCOLOR_CA_BLUE), 0.5f)
                      || differs(g(D::eCOLOR_CA_RED), 0.5f);
    s.aberration = differs(g(D::eCOLOR_ABERRATION), 0);
    s.colorBalance = differs(g(D::eCOLORBALANCE_CR), 0.5f) || differs(g(D::eCOLORBALANCE_MG), 0.5f)
                     || differs(g(D::eCOLORBALANCE_YB), 0.5f);
    s.bwCorrection = false;
    for (int v = D::eCOLORBALANCE_WHITE; v <= D::eCOLORBALANCE_BLACK_YB; ++v)
        s.bwCorrection = s.bwCorrection || differs(g(D::EValueFloat(v)), 0.5f);
    s.ev = differs(g(D::eEXPOSE_EV), 0.5f) || differs(g(D::eEXPOSE_EV_FINE), 0.5f);
    s.brilliance = differs(g(D::eEXPOSE_BRILLIANCE), 0);
    s.basicTools = differs(g(D::eEXPOSE_GAMMA), 0.5f) || differs(g(D::eEXPOSE_CONTRAST), 0.5f);
    s.dynLuminance = differs(g(D::eEXPOSE_DYN_BRIGHTNESS), 0.5f);
    s.lightShadow = differs(g(D::eEXPOSE_SHADOWS), 0.5f) || differs(g(D::eEXPOSE_LIGHTS), 0.5f);
    s.softContrast = differs(g(D::eEXPOSE_SOFTCONTRAST), 0.5f);
    s.balanceShadowLight = differs(g(D::eEXPOSE_BALANCE_SHADOWS), 0) || differs(g(D::eEXPOSE_BALANCE_LIGHTS), 0);
    s.bwPoint = differs(g(D::eEXPOSE_BLACKPOINT), 0) || differs(g(D::eEXPOSE_WHITEPOINT), 1);
    // The strength alone decides. The tone values beside it have no effect while the strength is
    // neutral, and the same holds for micro-detail.
    s.clarity = differs(g(D::eDETAIL_CLARITY), 0.25f);
    s.microdetail = differs(g(D::eDETAIL_MICRODETAIL), 0.25f);
    s.softdetail = differs(g(D::eDETAIL_SOFTDETAIL), 0.5f);
    for (int i = 0; i < 8; ++i)
        s.filters[i] = differs(g(D::EValueFloat(D::eCOLORFILTER_RED + i)), 0);
    s.vibrance = differs(g(D::eCOLOR_DYNAMIC), 0.5f);
    s.intensity = differs(g(D::eCOLOR_INTENSITY), 0.5f);
    s.gammaColor = differs(g(D::eCOLOR_GAMMA_RED), 0) || differs(g(D::eCOLOR_GAMMA_GREEN), 0)
                   || differs(g(D::eCOLOR_GAMMA_BLUE), 0);
    s.hsl = differs(g(D::eCOLOR_HUE), 0.5f);
    s.palette = false;
    for (int v = D::ePALETTE_RED; v <= D::ePALETTE_MAGENTA; ++v)
        s.palette = s.palette || differs(g(D::EValueFloat(v)), 0.5f);
    s.colorLightShadow = differs(g(D::eCOLOR_SHADOWS), 0.5f) || differs(g(D::eCOLOR_LIGHTS), 0.5f);
    s.pastell = differs(g(D::eCOLOR_PASTELL), 0);
    s.bleach = differs(g(D::eCOLOR_BLEACHBYPASS), 0);
    s.vignette = differs(g(D::eDISTORTION_VIGNETTE), 0.5f);
    s.geometry = CExposureSeries::HasRawGeometry(CRawAdjustGeometry(r));
    s.sharpen = differs(g(D::eDENOISE_SHARPEN), 0);
    return s;
}

// The share of the progress bar each step takes: the total of the steps
// that will run, and the effects' weights, which keep their share of the bar
// though this chain does not apply them.
double plannedCost(const SRawModuleData &r, const SChainPlan &s, float q)
{
    // Keeps the total above zero, since run() divides by it.
    double total = 0.001;
    auto add = [&](bool on, double weight) {
        if (on)
            total += weight;
    };
    // Each weight has to match what the step passes to run(), or the reported progress drifts from
    // the share planned here. A step with several passes is entered with their sum, such as 2 *
    // 525.05 for smoothing.
    add(s.color, 341.2);
    // q makes the cost follow the denoise quality: a quality of 0.2222222 gives q of about 0.767
    // and a weight of about 763, which Denoise() splits into 0.75 and 0.25 for its two passes.
    add(s.noise, q * 995.8);
    add(s.clouds, 1285.4);
    add(s.banding, 1360.8);
    add(s.smooth, 2 * 525.05);
    add(s.hotpixel, 208.7);
    add(s.temperature, 24.7);
    add(s.whitebalance, 14.5);
    add(s.chromaticZoom, 130);
    add(s.aberration, 660.1);
    add(s.colorBalance, 17.7);
    add(s.bwCorrection, 138.6);
    add(s.ev, 131.2);
    add(s.brilliance, 16.8);
    add(s.basicTools, 72.9);
    add(s.dynLuminance, 110.5);
    add(s.lightShadow, 62.4);
    add(s.softContrast, 47.1);
    add(s.balanceShadowLight, 53.3);
    add(s.bwPoint, 9.4);
    add(s.clarity, 845.1);
    add(s.microdetail, 496.2);
    add(s.softdetail, 47.8);
    for (bool f : s.filters)
        add(f, 47.2);
    add(s.vibrance, 65.8);
    add(s.intensity, 35.4);
    add(s.gammaColor, 10.6);
    add(s.hsl, 39.4);
    add(s.palette, 47.2);
    add(s.colorLightShadow, 32.8);
    add(s.pastell, 115.4);
    add(s.bleach, 11.4);
    add(s.vignette, 68.4);
    add(s.geometry, 361.2);
    add(s.sharpen, q * 678.6);
    // Weights and values are paired by index, so the two arrays must be edited together.
    const double fxWeights[9] = {219.5, 131, 248.3, 304.7, 10.2, 41.9, 120.4, 181.7, 211.5};
    const D::EValueFloat fxValues[9] = {D::eFX_FOG,   D::eFX_HIGHLIGHTS, D::eFX_VEILINGGLARE,
                                        D::eFX_POLFILTER, D::eFX_SEPIA,  D::eFX_GRAIN,
                                        D::eFX_FRACTALGRAIN, D::eFX_GAUSS_BLUR, D::eFX_AURA};
    for (int i = 0; i < 9; ++i)
        add(differs(r.Get(fxValues[i]), 0), fxWeights[i]);
    for (int v = D::eFX_ND_TOP; v <= D::eFX_ND_RIGHT; ++v)
        add(differs(r.Get(D::EValueFloat(v)), 0.5f), 37.3);
    return total;
}

// One pass of the chain over a buffer: the record, the plan, the one
// parameter block every step fills, and the progress shared by the steps.
// Each group of steps returns 0, or the code of its first failing step,
// which ends the chain.
class CRawAdjustRun
{
public:
    // The record is held by reference and must outlive the run. In the body, q has to be set
    // before plannedCost() uses it, and the block is zeroed before its fields are filled, or the
    // memset would wipe them.
    CRawAdjustRun(const SRawModuleData &record, int seriesWidth, int seriesHeight, int width, int height,
                  std::uint16_t *buffer, int progressStep, float progressOffset, float progressSpan,
                  float progressDivisor)
        : r(record), s(plan(record)), m_iWidth(width), m_iHeight(height), m_pBuffer(buffer),
          m_iProgressStep(progressStep), m_fProgressOffset(progressOffset), m_fProgressSpan(progressSpan),
          m_fProgressDivisor(progressDivisor)
    {
        // For a quality from 0 to 1 this goes from 0.1 to 3.1, so denoising keeps a small cost
        // even at quality 0.
        q = g(D::eDENOISE_QUALITY) * 3.0f + 0.1f;
        // Quality 0 reaches the denoisers as 0.001, and 0.9995 and 1 both reach them as 1.
        quality = std::fmin(g(D::eDENOISE_QUALITY) + 0.001f, 1.0f);
        m_dTotal = plannedCost(r, s, q);
        std::memset(&p, 0, sizeof(p));
        p.loopstep = MP_UI_GetLoopstep();
        p.kernel_exponent = MP_UI_GetKernelExponent();
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        // The factor relates the size of the series to the size of this buffer. Luminance
        // denoising and sharpening multiply their amount by its square root.
        p.previewscalingfactor = MP_calcScaleFactor(seriesWidth, seriesHeight, width, height);
        scale = p.previewscalingfactor;
        m_Runner = g_runner ? g_runner : &executeKernel;
    }

    int Denoise();
    int BalanceWhite();
    int CorrectColourFringesAndBalance();
    int Expose();
    int BrightenBrilliance();
    int EnhanceDetail();
    int AdjustColours();
    int CorrectLensAndGeometry();
    int Sharpen();

    // Weight of the steps run so far. It stays below Total() even after a full chain, as the total
    // also holds its small starting value and the weights of effects that no step here runs.
    double Done() const { return m_dDone; }
    double Total() const { return m_dTotal; }

private:
    float g(D::EValueFloat v) const { return r.Get(v); }
    // Runs one operator in place on the buffer with the block as it stands.
    int run(const char *name, double weight);
    int localContrast(float amount, D::EValueFloat first, float radius, double weight);

    const SRawModuleData &r; // the record
    const SChainPlan s;      // which steps run
    float q = 0.0f;          // denoise quality as the cost weights scale it
    float quality = 0.0f;    // denoise quality as the denoisers read it
    float scale = 0.0f;      // the block's preview scaling factor
    // Carried from step to step without clearing, so a new step has to write each entry its
    // operator reads.
    MP_Params p;             // the block every step fills its rows in
    int m_iWidth, m_iHeight;
    std::uint16_t *m_pBuffer;
    RawAdjustKernelRunner m_Runner = nullptr;
    int m_iProgressStep;
    float m_fProgressOffset, m_fProgressSpan, m_fProgressDivisor;
    double m_dTotal = 0.0, m_dDone = 0.0;
};

int CRawAdjustRun::run(const char *name, double weight)
{
    // Asked before the runner is called, so an unknown name ends the chain with -2 and leaves the
    // buffer and the progress as they were.
    if (!MP_getKernelOperator(name)) {
        std::printf("RawAdjustOnBuffer: operator %s is not available, the chain ends\n", name);
        return -2;
    }
    // The weight already done, as a share of the total, gives the start of this step. With offset
    // 0, divisor 1 and span 1, a step of weight 100 after 250 of 1000 starts at 0.25 and covers
    // 0.1.
    const float offset = m_fProgressOffset + float(m_dDone / m_dTotal) / m_fProgressDivisor;
    const float span = float(weight / m_dTotal) * m_fProgressSpan;
    // The buffer goes in as both source and target, so a runner installed through
    // SetRawAdjustKernelRunner() must be able to work in place.
    const int rc = m_Runner(getOpenCLManager(), name, m_iWidth, unsigned(m_iHeight), m_pBuffer, m_pBuffer, 6, 6, &p,
                            m_iProgressStep, offset, span, true, true);
    m_dDone += weight;
    if (rc != 0)
        std::printf("RawAdjustOnBuffer: %s ended with %d, the chain ends\n", name, rc);
    return rc;
}

// Evaluates the expression once and returns its code from the enclosing function if it is not 0.
// The do-while wrapper makes it a single statement, which lets it follow an if without braces, as
// in Expose() and EnhanceDetail().
#define RAW_STEP(expr)                                                                                               \
    do {                                                                                                             \
        const int rc_ = (expr);                                                                                      \
        if (rc_ != 0)                                                                                                \
            return rc_;                                                                                              \
    } while (0)

// Colour noise, luminance noise in two passes, colour clouds, banding,
// smoothing in two passes and hot pixels.
int CRawAdjustRun::Denoise()
{
    if (s.color) {
        setRow(p, 0, {1});
        setRow(p, 1, {g(D::eDENOISE_COLOR)});
        flatCurve(p, 2);
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelDeNoiseColor", 341.2));
    }
    if (s.noise) {
        // The exponent lowers small settings more than large ones: 0.5 becomes about 0.435 while 1
        // stays 1.
        const float n = std::pow(g(D::eDENOISE_NOISE), 1.2f);
        setRow(p, 0, {n * std::sqrt(scale)});
        setRow(p, 1, {quality});
        flatCurve(p, 2);
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelDeNoiseLumHD", 0.75 * q * 995.8));
        // The second pass works on the output of the first with a third of its amount and half its
        // quality. Rows 2 to 4 are not written again, which relies on the runner leaving the block
        // unchanged.
        setRow(p, 0, {n * 0.33333f * std::sqrt(scale)});
        setRow(p, 1, {quality * 0.5f});
        RAW_STEP(run("MP_calcPixelDeNoiseLumHD", 0.25 * q * 995.8));
    }
    if (s.clouds) {
        setRow(p, 0, {0.5f});
        setRow(p, 1, {g(D::eDENOISE_COLORCLOUDS)});
        flatCurve(p, 2);
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelColorClouds", 1285.4));
    }
    if (s.banding) {
        setRow(p, 0, {1});
        setRow(p, 1, {g(D::eDENOISE_BANDING)});
        flatCurve(p, 2);
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelDeNoiseBanding", 1360.8));
    }
    if (s.smooth) {
        for (int pass = 0; pass < 2; ++pass) {
            setRow(p, 0, {0.1f});
            // A stronger setting gives a smaller number: 0.5 gives about 0.139 and 1 gives 0.0625,
            // down from 0.25 at no smoothing. Both passes use the same numbers, the second on the
            // output of the first.
            setRow(p, 1, {0.25f - std::pow(g(D::eDENOISE_SMOOTH), 0.75f) * 0.1875f});
            flatCurve(p, 2);
            setRow(p, 3, {0, 100});
            clearRow(p, 4);
            RAW_STEP(run("MP_calcPixelLocalContrast", 525.05));
        }
    }
    if (s.hotpixel) {
        setRow(p, 0, {g(D::eDENOISE_HOTPIXEL)});
        bellCurve(p, 1);
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelDeNoiseMedian", 208.7));
    }
    return 0;
}

// Colour temperature and the white balance of the three channels.
int CRawAdjustRun::BalanceWhite()
{
    if (s.temperature) {
        setRow(p, 0, {g(D::eWHITEBALANCE_TEMPERATURE)});
        flatCurve(p, 1);
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelColorTemperature", 24.7));
    }
    if (s.whitebalance) {
        // The factors belong in columns 2 to 4. They are set directly because setRow() starts at
        // column 0 and would overwrite the first two.
        p.p[0][2] = g(D::eWHITEBALANCE_RED);
        p.p[0][3] = g(D::eWHITEBALANCE_GREEN);
        p.p[0][4] = g(D::eWHITEBALANCE_BLUE);
        setRow(p, 1, {0, 100});
        clearRow(p, 2);
        RAW_STEP(run("MP_calcPixelWhitebalance", 14.5));
    }
    return 0;
}

// Colour fringes (chromatic zoom and aberration), colour balance and the
// balance of whites and blacks.
int CRawAdjustRun::CorrectColourFringesAndBalance()
{
    if (s.chromaticZoom) {
        // The rows go green, blue, red. Each value is clamped to 0 to 1 before it reaches the
        // operator.
        setRow(p, 0, {clamp01(g(D::eCOLOR_CA_GREEN))});
        setRow(p, 1, {clamp01(g(D::eCOLOR_CA_BLUE))});
        setRow(p, 2, {clamp01(g(D::eCOLOR_CA_RED))});
        setRow(p, 3, {0});
        setRow(p, 4, {0.5f, 0.5f});
        setRow(p, 5, {0, 100});
        clearRow(p, 6);
        RAW_STEP(run("MP_calcPixelChromaticZoom", 130));
    }
    if (s.aberration) {
        setRow(p, 0, {0.4f});
        setRow(p, 1, {g(D::eCOLOR_ABERRATION)});
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelChromaticAberration", 660.1));
    }
    if (s.colorBalance) {
        // Halves the distance from the middle: settings from 0 to 1 arrive as 0.25 to 0.75, and
        // 0.5 stays where it is.
        setRow(p, 0, {(g(D::eCOLORBALANCE_CR) - 0.5f) * 0.5f + 0.5f});
        setRow(p, 1, {(g(D::eCOLORBALANCE_MG) - 0.5f) * 0.5f + 0.5f});
        setRow(p, 2, {(g(D::eCOLORBALANCE_YB) - 0.5f) * 0.5f + 0.5f});
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelColorBalance", 17.7));
    }
    if (s.bwCorrection) {
        // Takes eight neighbouring enum values from eCOLORBALANCE_WHITE on, so their order in the
        // enum is the order of the rows.
        for (int i = 0; i < 8; ++i)
            setRow(p, i, {g(D::EValueFloat(D::eCOLORBALANCE_WHITE + i))});
        setRow(p, 8, {0, 100});
        clearRow(p, 9);
        RAW_STEP(run("MP_calcPixelBWcorrection", 138.6));
    }
    return 0;
}

// Exposure value, brilliance, gamma and contrast, dynamic brightness,
// lights and shadows, soft contrast, their balance, black and white point.
int CRawAdjustRun::Expose()
{
    if (s.ev) {
        setRow(p, 0, {g(D::eEXPOSE_EV)});
        setRow(p, 1, {g(D::eEXPOSE_EV_FINE)});
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelExposureValue", 131.2));
    }
    if (s.brilliance)
        RAW_STEP(BrightenBrilliance());
    if (s.basicTools) {
        setRow(p, 0, {0.5f});
        setRow(p, 1, {g(D::eEXPOSE_CONTRAST)});
        setRow(p, 2, {(g(D::eEXPOSE_GAMMA) - 0.5f) * 0.5f + 0.5f});
        flatCurve(p, 3);
        setRow(p, 4, {0, 100});
        clearRow(p, 5);
        RAW_STEP(run("MP_calcPixelBasicTools", 72.9));
    }
    if (s.dynLuminance) {
        const float d = g(D::eEXPOSE_DYN_BRIGHTNESS);
        setRow(p, 0, {d});
        setRow(p, 1, {0});
        // The upper value grows with the distance from neutral: 0.75 gives 50, and both 0 and 1
        // give 100. The other steps of this method pass a fixed 100.
        setRow(p, 2, {0, std::fabs(d - 0.5f) * 200.0f});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelDynamicLuminance", 110.5));
    }
    if (s.lightShadow) {
        setRow(p, 0, {1});
        setRow(p, 1, {0});
        // Lights come before shadows here, while the balance step further down takes shadows
        // first.
        setRow(p, 2, {g(D::eEXPOSE_LIGHTS)});
        setRow(p, 3, {g(D::eEXPOSE_SHADOWS)});
        setRow(p, 4, {0, 100});
        clearRow(p, 5);
        RAW_STEP(run("MP_calcPixelLightShadow", 62.4));
    }
    if (s.softContrast) {
        setRow(p, 0, {1});
        // The setting is reversed for the operator: 0.7 arrives as 0.3.
        setRow(p, 1, {1.0f - g(D::eEXPOSE_SOFTCONTRAST)});
        bellCurve(p, 2);
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelSoftContrast", 47.1));
    }
    if (s.balanceShadowLight) {
        setRow(p, 0, {g(D::eEXPOSE_BALANCE_SHADOWS)});
        setRow(p, 1, {g(D::eEXPOSE_BALANCE_LIGHTS)});
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelBalanceShadowLight", 53.3));
    }
    if (s.bwPoint) {
        setRow(p, 0, {g(D::eEXPOSE_BLACKPOINT)});
        setRow(p, 1, {g(D::eEXPOSE_WHITEPOINT)});
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelmanualbwpoint", 9.4));
    }
    return 0;
}

// Brilliance brightens by the picture's mean luminance; the result is
// blended with the picture before it by sqrt(brilliance).
int CRawAdjustRun::BrightenBrilliance()
{
    const std::size_t values = std::size_t(m_iWidth) * std::size_t(m_iHeight) * 3;
    const float b = g(D::eEXPOSE_BRILLIANCE);
    // Measured before the operator changes the buffer. The amount is pow(l, 1.5) * b, so a mean of
    // 0.25 with brilliance 0.5 gives 0.0625, and a darker picture gets a smaller amount for the
    // same setting.
    const float l = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pBuffer);
    // The blend needs the picture before the step; without room for the
    // copy the step's result stands unblended.
    std::unique_ptr<std::uint16_t[]> before(new (std::nothrow) std::uint16_t[values]);
    if (before)
        std::memcpy(before.get(), m_pBuffer, values * sizeof(std::uint16_t));
    setRow(p, 0, {std::pow(l, 1.5f) * b});
    setRow(p, 1, {0, 100});
    clearRow(p, 2);
    RAW_STEP(run("MP_calcPixelWeighedBW", 16.8));
    if (before) {
        // The blend weight is 14-bit fixed point: brilliance 0.25 gives a = 8192, so 1000 before
        // and 3000 after become 2000. The clamp keeps a at or below 16384, otherwise 16384 - a
        // would wrap. Both weights add up to 16384, so the sum is at most 65535 * 16384 and fits
        // 32 bits.
        const std::uint32_t a = std::uint32_t(std::trunc(std::sqrt(clamp01(b)) * 16384.0f));
        for (std::size_t i = 0; i < values; ++i)
            m_pBuffer[i] =
                std::uint16_t((std::uint32_t(before[i]) * (16384 - a) + std::uint32_t(m_pBuffer[i]) * a) >> 14);
    }
    return 0;
}

// Local contrast at one radius, its strength and tone curve from the record's
// value at `first` and the three after it.
int CRawAdjustRun::localContrast(float amount, D::EValueFloat first, float radius, double weight)
{
    const float k = amount > 0.25f ? (amount - 0.25f) * 2.0f : amount;
    setRow(p, 0, {radius});
    setRow(p, 1, {k});
    // The tone values are found by their offset from first, so each group in the enum must keep
    // its strength in front, followed by the low, middle and high value.
    toneCurve(p, 2, g(D::EValueFloat(first + 1)), g(D::EValueFloat(first + 2)), g(D::EValueFloat(first + 3)));
    setRow(p, 3, {0, 100});
    clearRow(p, 4);
    return run("MP_calcPixelLocalContrast", weight);
}

// Clarity and micro-detail (local contrast at two radii), soft detail.
int CRawAdjustRun::EnhanceDetail()
{
    if (s.clarity)
        RAW_STEP(localContrast(g(D::eDETAIL_CLARITY), D::eDETAIL_CLARITY, 1.0f, 845.1));
    if (s.microdetail)
        RAW_STEP(localContrast(g(D::eDETAIL_MICRODETAIL), D::eDETAIL_MICRODETAIL, 0.1f, 496.2));
    if (s.softdetail) {
        setRow(p, 0, {0.4f});
        setRow(p, 1, {g(D::eDETAIL_SOFTDETAIL)});
        bellCurve(p, 2);
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelSoftDetail", 47.8));
    }
    return 0;
}

// The eight colour filters, vibrance, intensity, channel gamma, hue, the
// palette, colour of lights and shadows, pastel and bleach bypass.
int CRawAdjustRun::AdjustColours()
{
    static const float filterHue[8] = {0.0f, 0.083333336f, 0.16666667f, 0.25f, 0.33333334f, 0.5f, 0.6666667f,
                                       0.8333333f};
    static const float filterFactor[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};
    // Each active filter is a separate run on the result of the filters before it. Both tables and
    // the record are indexed from eCOLORFILTER_RED, so reordering the enum would pair settings
    // with the wrong hue and factor. A setting of 1 for the first filter arrives as 0.45.
    for (int i = 0; i < 8; ++i) {
        if (!s.filters[i])
            continue;
        setRow(p, 0, {filterHue[i]});
        setRow(p, 1, {g(D::EValueFloat(D::eCOLORFILTER_RED + i)) * filterFactor[i]});
        setRow(p, 2, {0});
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelColorFilter", 47.2));
    }
    if (s.vibrance) {
        setRow(p, 0, {g(D::eCOLOR_DYNAMIC)});
        flatCurve(p, 1);
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelColorVibrance", 65.8));
    }
    if (s.intensity) {
        setRow(p, 0, {g(D::eCOLOR_INTENSITY)});
        flatCurve(p, 1);
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelColorIntensity", 35.4));
    }
    if (s.gammaColor) {
        // Settings from 0 to 1 arrive as 0.5 to 0.75, so a channel can only be moved upwards from
        // the middle.
        setRow(p, 0, {g(D::eCOLOR_GAMMA_RED) * 0.25f + 0.5f});
        setRow(p, 1, {g(D::eCOLOR_GAMMA_GREEN) * 0.25f + 0.5f});
        setRow(p, 2, {g(D::eCOLOR_GAMMA_BLUE) * 0.25f + 0.5f});
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelGammaColor", 10.6));
    }
    if (s.hsl) {
        setRow(p, 0, {g(D::eCOLOR_HUE)});
        setRow(p, 1, {0.5f});
        setRow(p, 2, {0.5f});
        flatCurve(p, 3);
        setRow(p, 4, {0, 100});
        clearRow(p, 5);
        RAW_STEP(run("MP_calcPixelHSL", 39.4));
    }
    if (s.palette) {
        // As in plan(), the palette values must be consecutive in the enum; their order there is
        // the order of the rows.
        for (int i = 0; i < 8; ++i)
            setRow(p, i, {g(D::EValueFloat(D::ePALETTE_RED + i))});
        setRow(p, 8, {0, 100});
        clearRow(p, 9);
        RAW_STEP(run("MP_calcPixelColorPalette", 47.2));
    }
    if (s.colorLightShadow) {
        setRow(p, 0, {g(D::eCOLOR_LIGHTS)});
        setRow(p, 1, {g(D::eCOLOR_SHADOWS)});
        setRow(p, 2, {0, 100});
        clearRow(p, 3);
        RAW_STEP(run("MP_calcPixelColorLightShadow", 32.8));
    }
    if (s.pastell) {
        setRow(p, 0, {g(D::eCOLOR_PASTELL)});
        setRow(p, 1, {0.5f});
        setRow(p, 2, {0.5f});
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelPastell", 115.4));
    }
    if (s.bleach) {
        const float b = g(D::eCOLOR_BLEACHBYPASS);
        // One setting drives two rows: a full 1 gives 0.65 and 0.9.
        setRow(p, 0, {b * 0.65f});
        setRow(p, 1, {b * 0.9f});
        flatCurve(p, 2);
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelBleachBypass", 11.4));
    }
    return 0;
}

// Vignette, then lens distortion, perspective, rotation and the other
// geometry values in one step.
int CRawAdjustRun::CorrectLensAndGeometry()
{
    if (s.vignette) {
        const float v = (g(D::eDISTORTION_VIGNETTE) - 0.5f) * 2.0f;
        // pow() of a negative base with a fractional exponent is NaN, so the sign is taken out
        // first and multiplied back in. A setting of 0.75 gives v = 0.5 and about 0.624 in row 0,
        // 0.25 gives about 0.376, and the extremes reach 0.15 and 0.85.
        const float sign = v < 0.0f ? -1.0f : 1.0f;
        setRow(p, 0, {std::pow(std::fabs(v), 1.5f) * sign * 0.35f + 0.5f});
        setRow(p, 1, {0});
        setRow(p, 2, {1});
        setRow(p, 3, {0.5f, 0.5f});
        p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
        setRow(p, 5, {0, 100});
        clearRow(p, 6);
        RAW_STEP(run("MP_calcPixelVignette", 68.4));
    }
    if (s.geometry) {
        setRow(p, 0, {g(D::eDISTORTION_LENS)});
        setRow(p, 1, {g(D::eDISTORTION_VERTICAL)});
        setRow(p, 2, {g(D::eDISTORTION_HORIZONTAL)});
        setRow(p, 3, {g(D::eDISTORTION_ROTATE)});
        // Zoom is passed as the offset from its neutral, so 0.5 arrives as 0; the rotation and
        // aspect rows next to it keep 0.5 as their middle.
        setRow(p, 4, {g(D::eDISTORTION_ZOOM) - 0.5f});
        setRow(p, 5, {g(D::eDISTORTION_ASPECT)});
        setRow(p, 6, {g(D::eDISTORTION_SCROLLH), g(D::eDISTORTION_SCROLLV)});
        setRow(p, 7, {0.5f, 0.5f});
        setRow(p, 8, {r.Get(D::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f});
        // These four are mirrored about 0.5, so 0.7 arrives as 0.3. The stretch pair goes in with
        // the vertical value first, unlike the trapezoid pair.
        setRow(p, 9, {1.0f - g(D::eDISTORTION_TRAPEZH), 1.0f - g(D::eDISTORTION_TRAPEZV),
                      1.0f - g(D::eDISTORTION_STRETCHV), 1.0f - g(D::eDISTORTION_STRETCHH)});
        RAW_STEP(run("MP_calcPixelRAWGeometry", 361.2));
    }
    return 0;
}

int CRawAdjustRun::Sharpen()
{
    if (s.sharpen) {
        // A preview factor of 0.25 halves the amount, the same scaling that luminance denoising
        // uses.
        setRow(p, 0, {std::sqrt(scale) * g(D::eDENOISE_SHARPEN)});
        setRow(p, 1, {quality});
        flatCurve(p, 2);
        setRow(p, 3, {0, 100});
        clearRow(p, 4);
        RAW_STEP(run("MP_calcPixelHDLumSharpen", q * 678.6));
    }
    return 0;
}

} // namespace

int RawAdjustOnBuffer(const SRawModuleData &r, int seriesWidth, int seriesHeight, int width, int height,
                      const std::uint16_t *source, std::uint16_t *buffer, int progressStep, float progressOffset,
                      float progressSpan, float progressDivisor)
{
    MP_UI_ResetProgressMark();
    // Null pointers return -2, the code a missing operator gives too, and a size below 1 returns
    // -7. Both checks come before any engine flag is touched.
    if (!source || !buffer)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    QElapsedTimer timer;
    timer.start();
    // Has to stand before the two setters below, since it saves the flags they change. Its
    // destructor then runs on every later return, including those inside RAW_STEP.
    const SEngineFlagsRestore restore;
    MP_UI_SetVerbose(0);
    // Widened before multiplying: 30000 by 30000 pixels make 2.7 billion values, more than a
    // 32-bit int holds.
    const std::size_t values = std::size_t(width) * std::size_t(height) * 3;
    // A separate source stays unchanged. It must not partly overlap the buffer, because memcpy
    // needs disjoint regions.
    if (source != buffer)
        std::memcpy(buffer, source, values * sizeof(std::uint16_t));
    MP_UI_SetPanoramaMode(r.Get(D::ePANORAMA_MODE) ? 1 : 0);

    // When the plan is empty no step runs, the buffer keeps the plain copy and the result is 0.
    auto chain = std::make_unique<CRawAdjustRun>(r, seriesWidth, seriesHeight, width, height, buffer, progressStep,
                                                 progressOffset, progressSpan, progressDivisor);
    ExposureApplyLuminanceWeights();
    RAW_STEP(chain->Denoise());
    RAW_STEP(chain->BalanceWhite());
    RAW_STEP(chain->CorrectColourFringesAndBalance());
    RAW_STEP(chain->Expose());
    ExposureApplyLuminanceWeights();
    RAW_STEP(chain->EnhanceDetail());
    RAW_STEP(chain->AdjustColours());
    RAW_STEP(chain->CorrectLensAndGeometry());
    ExposureApplyLuminanceWeights();
    // Comes after the geometry step, so it sharpens the picture in its final shape.
    RAW_STEP(chain->Sharpen());

    // Tests the saved flag, because the engine's own was set to 0 for the duration of the chain.
    if (restore.verbose) {
        std::printf("CalcRAWAdjustOnBuffer: %lld ms\n", static_cast<long long>(timer.elapsed()));
        std::printf(" - GlobalCalculationProgress(End of Calc): %f\n", double(MP_UI_GetProgressMark()));
    }
    // Fills the bar to its end, as the share of planned effects is never run off by a step. A
    // chain that failed has already returned and does not get here.
    MP_UI_RaiseProgressMark(1.0f);
    if (restore.verbose) {
        std::printf(" - Progress: %f / %f\n", chain->Done(), chain->Total());
        std::printf(" - GlobalCalculationProgress(forced to 1): %f\n", double(MP_UI_GetProgressMark()));
    }
    return 0;
}

#undef RAW_STEP
