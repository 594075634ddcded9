/*
 * Tone maps an image by running a chain of other operators several times over a work buffer, with
 * small amounts per iteration. The entry function reads the settings once, allocates the buffers,
 * runs the chain and then applies the caller's masking curve, layer mode, opacity and geometry in
 * per-pixel passes. Within the chain those caller rows are overwritten, so they take effect once,
 * at the end. Settings and finishing state live in file-level variables that workers read through
 * a pointer, so two calls must not overlap. The destination is written last.
 */
#include "engine/composites/MP_itertonemap.h"

#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/tonemapping/MP_tmframe.h"
#include "engine/tonemapping/MP_tonemapping.h"
#include "engine/tonemapping/MP_retinex.h"
#include "engine/colour/MP_exposurevalue.h"
#include "engine/colour/MP_lightshadow.h"
#include "engine/colour/MP_softcontrast.h"
#include "engine/colour/MP_vibrance.h"
#include "engine/curves/MP_gradation.h"
#include "engine/composites/MP_gauss.h"
#include "engine/composites/MP_localcontrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
namespace itertm {

// Rows of the caller's block that are applied after the chain. They have to agree with splineRow
// and geometryRow in the descriptors at the end.
constexpr int kMaskRow = 5;
constexpr int kLayerRow = 6;
constexpr int kGeometryRow = 7;

// Can be replaced from outside, also by null; the entry function then refuses a run with smoothing
// above 0.
MP_IterativeTMSmoothStepFunc s_smoothStep = MP_calcIterativeTMSmoothStep;
// Points to the setter's object and is read at the start of a call, so that object must live at
// least until then.
const MP_IterativeTMSettings *s_settingsOverride = nullptr;
MP_IterativeTMStepObserver s_observer = nullptr;

// The settings of the running call, read once at its start.
MP_IterativeTMSettings s_settings;

// State of the two per-pixel passes after the last iteration.
struct FinishState {
    int width = 0;
    int height = 0;
    const unsigned short *source = nullptr;
    unsigned short *work = nullptr;
    unsigned short *destination = nullptr;
    MP_Params *params = nullptr;
    int wr = 0, wg = 0, wb = 0; // 14-bit luminance weights of the masking stage
    int layerMode = 0;
    float opacity = 1.0f;
    // Nonzero makes blendBand ask for a geometry opacity per pixel.
    int geometry = 0;
};
FinishState s_finish;

// Returns a copy, so changes to the override or the user settings during a run do not reach the
// iterations. An override replaces the whole set, not single values.
MP_IterativeTMSettings readSettings()
{
    if (s_settingsOverride)
        return *s_settingsOverride;
    MP_IterativeTMSettings s;
    MP_UI_GetIterativeTonemappingSettings(&s.count, &s.softGain, &s.rampExp, &s.softDetail, &s.localContrast,
                                          &s.gradation, &s.contrast, &s.shadows, &s.highlights,
                                          &s.balanceShadows, &s.balanceHighlights, &s.smooth, &s.vibrance);
    return s;
}

// Points the operator progress of the following step at its own slice of
// the range.
void setProgressContext(int step, float offset, float scale) { MP_setProgressContext(step, offset, scale); }

void clearRow(MP_Params &p, int row) { std::memset(p.p[row], 0, sizeof(p.p[row])); }

// Layer mode 0 at 100 percent, so an inner step gives its full result and the caller's opacity is
// not applied again in every step.
void neutralLayerRow(MP_Params &p, int row)
{
    clearRow(p, row);
    p.p[row][1] = 100.0f;
}

// A six-point curve at x = 0, 0.2 ... 1.0.
void curveRow(MP_Params &p, int row, const float (&y)[6])
{
    // x goes to the even and y to the odd places of the row: i = 2 writes 0.4 to place 4 and y[2]
    // to place 5. maskTableBand reads the caller's curve in the same layout.
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

void flatCurveRow(MP_Params &p, int row, float y)
{
    const float ys[6] = {y, y, y, y, y, y};
    curveRow(p, row, ys);
}

// Fills its part of the shared mask table. The spline function takes the six x values first and
// then the six y values, hence the even places before the odd ones.
void maskTableBand(TaskFuncParams job)
{
    const float *c = job.params->p[kMaskRow];
    MP_fillSplineTable(job.ystart, job.yend, mp_tonemap::g_maskTable, c[0], c[2], c[4], c[6], c[8], c[10], c[1],
                       c[3], c[5], c[7], c[9], c[11]);
}

// Curve value 1 keeps the iterated pixel, 0 restores the source pixel.
void maskBand(TaskFuncParams job)
{
    // Changes the work image in place, so it has to run before the blend and once per call.
    const FinishState &st = *static_cast<const FinishState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width) * 3;
        const unsigned short *s = st.source + row;
        unsigned short *e = st.work + row;
        for (int x = 0; x < st.width; ++x, s += 3, e += 3) {
            // The weights add up to at most about 16383 if the luminance factors add up to 1, so
            // white lands at 65531 or slightly below, not at 65535. The clamp keeps the table
            // index valid for other factors.
            const std::int64_t l = (std::int64_t(s[0]) * st.wr + std::int64_t(s[1]) * st.wg
                                    + std::int64_t(s[2]) * st.wb) >> 14;
            const int index = int(std::clamp<std::int64_t>(l, 0, 65535));
            // 14-bit weight of the iterated pixel. A curve value of 0.5 gives 8192, and 40000
            // mixed with a source value of 20000 becomes 30000. The clamp below catches a curve
            // that leaves the range 0 to 1.
            const std::int64_t w = std::int64_t(mp_tonemap::g_maskTable[index] * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const std::int64_t v = (w * e[c] + (16384 - w) * s[c]) >> 14;
                e[c] = (unsigned short)std::clamp<std::int64_t>(v, 0, 65535);
            }
        }
    }
}

void blendBand(TaskFuncParams job)
{
    // Source and destination may be the same buffer, because a pixel's source values are read
    // before its result is stored and no neighbour is used.
    const FinishState &st = *static_cast<const FinishState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width) * 3;
        const unsigned short *s = st.source + row;
        const unsigned short *e = st.work + row;
        unsigned short *d = st.destination + row;
        for (int x = 0; x < st.width; ++x, s += 3, e += 3, d += 3) {
            const MP_float3 o{float(s[0]) * kInv65535, float(s[1]) * kInv65535, float(s[2]) * kInv65535};
            MP_float3 result = o;
            const float m = st.geometry
                ? MP_getGeometryOpacity(x, y, st.width, st.height, kGeometryRow, st.params)
                : 1.0f;
            // Outside the geometry the result stays the source pixel. Inside, the layer mode and
            // opacity are applied first and the geometry then fades that result against the
            // source.
            if (m > 0.0f) {
                MP_float3 eff{float(e[0]) * kInv65535, float(e[1]) * kInv65535, float(e[2]) * kInv65535};
                MP_blendLayerMethodOpacity(o, eff, st.layerMode, st.opacity);
                MP_mixRGB(o, eff, m);
                result = eff;
            }
            d[0] = (unsigned short)(int)(result.x * 65535.0f);
            d[1] = (unsigned short)(int)(result.y * 65535.0f);
            d[2] = (unsigned short)(int)(result.z * 65535.0f);
        }
    }
}

// The two per-pixel passes run in chunks of one band per thread each.
void runPixelPass(MP_WorkerFunc worker, int height, MP_Params *params)
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    // Aims at bands of 64 rows or more: 4000 rows on 8 threads give 4000 / 512 = 7 chunks, so 56
    // bands of about 71 rows. Small images get one chunk.
    const int chunks = std::max(1, height / (64 * threads));
    TaskFuncParams job{};
    job.params = params;
    job.shared = &s_finish;
    MP_runBandWaves(worker, job, height, threads, chunks, false);
}

// Owns the four buffers and frees them on every return path of the entry function. After a partly
// failed allocation the destructor releases what was obtained, as free accepts null. Copying it
// would free the buffers twice, so it is passed by reference.
struct Buffers {
    unsigned short *work = nullptr;
    unsigned short *plane = nullptr;
    unsigned short *a = nullptr;
    unsigned short *b = nullptr;
    ~Buffers()
    {
        std::free(work);
        std::free(plane);
        std::free(a);
        std::free(b);
    }
    bool allocate(int width, int height)
    {
        // Per pixel, 6 bytes hold three 16-bit channels and 2 bytes hold one.
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        work = static_cast<unsigned short *>(std::malloc(pixels * 6));
        plane = static_cast<unsigned short *>(std::malloc(pixels * 2));
        a = static_cast<unsigned short *>(std::malloc(pixels * 6));
        b = static_cast<unsigned short *>(std::malloc(pixels * 6));
        return work && plane && a && b;
    }
};

// Runs the chain; returns 0 or the result of the first step that failed.
int runChain(int width, int height, unsigned short *src, int srcBpp, int dstBpp, const MP_Params &caller,
             int brilliance, int contrast, int baseKind, const Buffers &buf, int progressStep, float progressOffset,
             float slice)
{
    const MP_IterativeTMSettings &cfg = s_settings;
    // A count of 0 or less still runs one iteration and keeps the divisions by nf defined. The
    // entry function uses the same bound for its progress slices.
    const int n = std::max(1, cfg.count);
    const float nf = float(n);
    // Maps a slider from 0 to 1 onto 0.01 to 1, so a slider at 0 still leaves a little effect in
    // the steps that use it.
    const float strength = caller.p[1][0] * 0.99f + 0.01f;
    unsigned short *work = buf.work;
    float offset = progressOffset;

    for (int i = 0; i < n; ++i) {
        // The steps of one iteration share this block and overwrite one another's rows, so a step
        // has to set the rows it relies on. The copy stops leftovers from reaching the next
        // iteration, whose base step needs the caller's first rows.
        MP_Params wp = caller; // fresh working copy per iteration
        // Reaches 1 in the last iteration. With 4 iterations and an exponent of 2 the values are
        // 0.0625, 0.25, 0.5625 and 1.
        const float ramp = std::pow(float(i + 1) / nf, cfg.rampExp);
        int rc = 0;

        // Shows the prepared rows to the observer, gives the step its progress slice and runs it.
        // The result goes to the outer rc, which is why the callers can simply return rc when this
        // yields false.
        auto step = [&](int number, unsigned short *input, auto &&call) {
            if (s_observer)
                s_observer(i, number, &wp, input);
            setProgressContext(progressStep, offset, slice);
            rc = call(input);
            offset += slice;
            return rc == 0;
        };

        // 1: base step, on the caller's source in the first iteration.
        flatCurveRow(wp, 5, brilliance ? std::min(1.0f, 1.0f / nf) : std::min(1.0f, 1.6f / nf));
        neutralLayerRow(wp, 6);
        clearRow(wp, 7);
        // Only this step of the first iteration sees the source. From here on the chain reads and
        // writes the work buffer, so the source is still available for masking and blending.
        if (!step(MP_ITERTM_BASE, i == 0 ? src : work, [&](unsigned short *in) {
                switch (baseKind) {
                case 1:
                    return MP_calcPixelLumRetinexPrecalc(width, height, in, work, srcBpp, dstBpp, &wp, buf.b, buf.a);
                case 2:
                    return MP_calcPixelRetinexPrecalc(width, height, in, work, srcBpp, dstBpp, &wp, buf.b);
                default:
                    return MP_calcPixelTMiterPrecalc(width, height, in, work, srcBpp, dstBpp, &wp, buf.plane,
                                                     buf.a);
                }
            }))
            return rc;

        // 2: soft detail.
        if (cfg.softDetail >= 0.001f) {
            wp.p[0][0] = ramp * cfg.softGain;
            // The share added to 0.5 shrinks with the iteration count: softDetail 1 and strength 1
            // with 4 iterations give 0.5 + 0.5 * 0.25 = 0.625.
            wp.p[1][0] = 0.5f + 0.5f * cfg.softDetail * std::min(1.0f, std::sqrt(strength) / nf);
            curveRow(wp, 2, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
            neutralLayerRow(wp, 3);
            clearRow(wp, 4);
            if (!step(MP_ITERTM_SOFTDETAIL, work, [&](unsigned short *in) {
                    return MP_calcPixelSoftDetailPrecalc(width, height, in, work, srcBpp, dstBpp, &wp, buf.plane,
                                                         buf.a, buf.b);
                }))
                return rc;
        }

        // 3: local contrast, its radius growing over the iterations.
        if (cfg.localContrast >= 0.001f) {
            // Runs from 0 in the first to 1 in the last iteration; the bound avoids a division by
            // zero with a single one. With 5 iterations and an exponent of 1, r takes the values
            // 0.05, 0.1125, 0.175, 0.2375 and 0.3.
            const float t = float(i) / float(std::max(1, n - 1));
            const float r = 0.05f + 0.25f * std::pow(t, cfg.rampExp);
            wp.p[0][0] = r;
            // The radius in row 0 has just been replaced, so the kernel widths in the block have
            // to be computed again before the step runs.
            MP_calcKernelWidths(int(r * 500.0f * wp.previewscalingfactor * wp.unit_kernel_multiplier), &wp);
            wp.p[1][0] = 0.25f + 0.75f * cfg.localContrast / nf;
            curveRow(wp, 2, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
            neutralLayerRow(wp, 3);
            clearRow(wp, 4);
            if (!step(MP_ITERTM_LOCALCONTRAST, work, [&](unsigned short *in) {
                    return MP_calcPixelLocalContrastPrecalc(width, height, in, work, srcBpp, dstBpp, &wp,
                                                            buf.plane, buf.a, buf.b);
                }))
                return rc;
        }

        // 4: colour vibrance.
        if (cfg.vibrance != 0.0f) {
            // Takes the n-th root so that the factors of the iterations multiply up to 1 +
            // vibrance. A setting of 0.44 with 2 iterations gives a factor of 1.2 and a row value
            // of 0.6.
            wp.p[0][0] = 0.5f + 0.5f * (std::pow(1.0f + cfg.vibrance, 1.0f / nf) - 1.0f);
            flatCurveRow(wp, 1, 1.0f);
            neutralLayerRow(wp, 2);
            clearRow(wp, 3);
            if (!step(MP_ITERTM_VIBRANCE, work, [&](unsigned short *in) {
                    return MP_calcPixelSmartColorVibrance(width, height, in, work, srcBpp, dstBpp, &wp);
                }))
                return rc;
        }

        // 5: gradation curve.
        if (cfg.gradation != 0.0f) {
            const float j = cfg.gradation / nf;
            const bool down = j < 0.0f;
            // Raising and lowering use different offsets for the inner points, while the ends stay
            // at 0 and 1. A setting of 1 with one iteration gives 0.36, 0.61, 0.79 and 0.94; a
            // setting of -1 gives 0.05, 0.16, 0.34 and 0.61.
            const float a = down ? 0.15f : 0.16f, b = down ? 0.24f : 0.21f;
            const float c = down ? 0.26f : 0.19f, d = down ? 0.19f : 0.14f;
            curveRow(wp, 0, {0.0f, 0.2f + a * j, 0.4f + b * j, 0.6f + c * j, 0.8f + d * j, 1.0f});
            neutralLayerRow(wp, 1);
            clearRow(wp, 2);
            if (!step(MP_ITERTM_GRADATION, work, [&](unsigned short *in) {
                    return MP_calcPixelGradationLagrange(width, height, in, work, srcBpp, dstBpp, &wp);
                }))
                return rc;
        }

        // 6: light and shadow, without clipping.
        if (cfg.contrast != 0.0f || cfg.shadows != 0.0f || cfg.highlights != 0.0f) {
            wp.p[0][0] = 1.0f;
            wp.p[1][0] = 0.0f;
            // Contrast pushes highlights and shadows in opposite directions around the middle
            // value 0.5. Contrast 1 alone with 4 iterations gives 0.625 here and 0.375 for the
            // shadows. The clamp keeps both rows within 0 to 1.
            wp.p[2][0] = 0.5f + std::clamp((cfg.highlights + cfg.contrast) / (2.0f * nf), -0.5f, 0.5f);
            wp.p[3][0] = 0.5f + std::clamp((cfg.shadows - cfg.contrast) / (2.0f * nf), -0.5f, 0.5f);
            neutralLayerRow(wp, 4);
            clearRow(wp, 5);
            if (!step(MP_ITERTM_LIGHTSHADOW, work, [&](unsigned short *in) {
                    return MP_calcPixelLightShadowPrecalc(width, height, in, work, srcBpp, dstBpp, &wp, buf.plane,
                                                          buf.a);
                }))
                return rc;
        }

        // 7: shadow-light balance.
        if (cfg.balanceShadows != 0.0f || cfg.balanceHighlights != 0.0f) {
            // The lower clamp matters, since a power of 0.66 of a negative number is NaN.
            wp.p[0][0] = std::pow(std::clamp(cfg.balanceShadows / nf, 0.0f, 1.0f), 0.66f);
            wp.p[1][0] = std::pow(std::clamp(cfg.balanceHighlights / nf, 0.0f, 1.0f), 0.66f);
            wp.p[2][0] = 0.0f;
            // Negative strengths have no opacity of their own: none then.
            wp.p[2][1] = 100.0f * std::sqrt(std::max(0.0f, std::max(cfg.balanceShadows, cfg.balanceHighlights)));
            clearRow(wp, 3);
            if (!step(MP_ITERTM_BALANCE, work, [&](unsigned short *in) {
                    return MP_calcPixelBalanceShadowLight(width, height, in, work, srcBpp, dstBpp, &wp);
                }))
                return rc;
        }

        // 8 and 9 in contrast mode, 10 and 11 in brilliance mode: smoothing
        // (its slice of the progress range is kept also for a negative
        // setting, where it does not run), then the final soft step.
        const auto smoothing = [&](int number, float spread, float darken) {
            if (cfg.smooth > 0.0f) {
                // The radius row grows with the iteration but stays below 0.1 + spread, because i
                // / nf does not reach 1.
                wp.p[0][0] = 0.1f + spread * float(i) / nf;
                wp.p[1][0] = cfg.smooth / nf;
                wp.p[2][0] = darken * cfg.smooth / nf;
                neutralLayerRow(wp, 3);
                clearRow(wp, 4);
                return step(number, work, [&](unsigned short *in) {
                    return s_smoothStep(2, width, height, in, work, srcBpp, dstBpp, &wp, buf.a, buf.b);
                });
            }
            // Keeps the offset in line with stepsPerIteration, which counts smoothing for any
            // value other than 0.
            if (cfg.smooth != 0.0f)
                offset += slice;
            return true;
        };
        const auto softRows = [&](float amount, const float (&curve)[6]) {
            wp.p[0][0] = ramp * cfg.softGain;
            wp.p[1][0] = amount;
            curveRow(wp, 2, curve);
            neutralLayerRow(wp, 3);
            clearRow(wp, 4);
        };
        if (contrast) {
            if (!smoothing(MP_ITERTM_SMOOTH_CONTRAST, 0.1f, 0.1f))
                return rc;
            // The contrast mode raises the amount above 0.5: strength 1 with 8 iterations gives
            // 0.75. The curve falls from 1 to 0, so it favours the low end of its range.
            softRows(0.5f + std::min(0.5f, 2.0f * strength / nf), {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
            if (!step(MP_ITERTM_FINAL_SOFTDETAIL, work, [&](unsigned short *in) {
                    return MP_calcPixelSoftDetailPrecalc(width, height, in, work, srcBpp, dstBpp, &wp, buf.plane,
                                                         buf.a, buf.b);
                }))
                return rc;
        }
        if (brilliance) {
            if (!smoothing(MP_ITERTM_SMOOTH_BRILLIANCE, 0.15f, 0.2f))
                return rc;
            // The brilliance mode goes below 0.5 instead: strength 1 with 8 iterations gives 0.45.
            // The curve is highest in the middle and 0 at both ends.
            softRows(0.5f - std::min(0.5f, 0.4f * strength / nf), {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
            if (!step(MP_ITERTM_FINAL_SOFTCONTRAST, work, [&](unsigned short *in) {
                    return MP_calcPixelSoftContrastPrecalc(width, height, in, work, srcBpp, dstBpp, &wp,
                                                           buf.plane, buf.a, buf.b);
                }))
                return rc;
        }
    }
    return 0;
}

// Has to repeat the conditions of runChain exactly, or the progress slices no longer fill the
// range. The starting 2 stands for the base step and the final soft step of one mode. With only
// softDetail and vibrance switched on the count is 4.
int stepsPerIteration(const MP_IterativeTMSettings &s)
{
    int count = 2;
    count += s.gradation != 0.0f;
    count += s.contrast != 0.0f || s.shadows != 0.0f || s.highlights != 0.0f;
    count += s.smooth != 0.0f;
    count += s.vibrance != 0.0f;
    count += s.balanceShadows != 0.0f || s.balanceHighlights != 0.0f;
    count += s.softDetail >= 0.001f;
    count += s.localContrast >= 0.001f;
    return count;
}

} // namespace itertm
} // namespace

void MP_setIterativeTMSmoothStep(MP_IterativeTMSmoothStepFunc step) { itertm::s_smoothStep = step; }
MP_IterativeTMSmoothStepFunc MP_getIterativeTMSmoothStep() { return itertm::s_smoothStep; }
// Keeps the pointer, not a copy; null returns to the user settings.
void MP_setIterativeTMSettingsOverride(const MP_IterativeTMSettings *settings)
{
    itertm::s_settingsOverride = settings;
}
void MP_setIterativeTMStepObserver(MP_IterativeTMStepObserver observer) { itertm::s_observer = observer; }

int MP_calcIterativeTonemapping(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                int dstBpp, MP_Params *params, int brilliance, int contrast, int baseKind)
{
    // Refusing other base kinds here means that the default branch in runChain stands for kind 0
    // alone.
    if (!src || !dst || !params || baseKind < 0 || baseKind > 2)
        return -2;
    if (width < 1 || height < 1)
        return -7;

    // Read from the caller's block, where the opacity is a percentage; the working copies carry
    // neutral rows instead.
    const float opacity = params->p[itertm::kLayerRow][1] * 0.01f;
    const int layerMode = int(params->p[itertm::kLayerRow][0]);

    itertm::s_settings = itertm::readSettings();
    const MP_IterativeTMSettings &cfg = itertm::s_settings;
    // A step that cannot run must not leave a half-made chain behind.
    if (cfg.smooth > 0.0f && !itertm::s_smoothStep)
        return -2;

    itertm::Buffers buf;
    if (!buf.allocate(width, height))
        return -1;

    int progressStep = 0;
    float progressOffset = 0.0f, progressScale = 0.0f;
    MP_getProgressContext(&progressStep, &progressOffset, &progressScale);
    const int n = std::max(1, cfg.count);
    // With 5 iterations of 4 steps, a step gets a twentieth of the caller's range.
    const float slice = progressScale / float(n * itertm::stepsPerIteration(cfg));

    const int rc = itertm::runChain(width, height, src, srcBpp, dstBpp, *params, brilliance, contrast, baseKind, buf,
                                    progressStep, progressOffset, slice);
    // Gives the caller its full progress range back, also after a failed step. Up to this point
    // only the buffers were written, so a failure leaves the destination unchanged.
    itertm::setProgressContext(progressStep, progressOffset, progressScale);
    if (rc != 0)
        return rc;

    // Masking and blend read the caller's block and the source; the
    // destination is written last, so it may be the source buffer.
    itertm::FinishState &st = itertm::s_finish;
    // Clears the weights and the geometry flag of an earlier call; the weights are set again only
    // when masking runs.
    st = itertm::FinishState{};
    MP_setBandFrame(st, width, height, src, dst, layerMode, opacity);
    st.work = buf.work;
    st.params = params;

    const float *mask = params->p[itertm::kMaskRow];
    bool flat = true;
    // Looks at the six y values only. If they are all practically 1, the mask would keep the
    // iterated pixels everywhere, so the table and the masking pass are skipped.
    for (int i = 0; i < 6; ++i)
        flat = flat && mask[2 * i + 1] > 0.999f;
    if (!flat) {
        const int threads = std::max(1, MP_UI_GetThreadCount());
        TaskFuncParams job{};
        job.params = params;
        // The table must be complete before maskBand looks up its first pixel.
        MP_runBands(itertm::maskTableBand, job, 65536, threads);
        st.wr = int(params->lumr * 16383.0f);
        st.wg = int(params->lumg * 16383.0f);
        st.wb = int(params->lumb * 16383.0f);
        itertm::runPixelPass(itertm::maskBand, height, params);
    }

    if (MP_prepareGeometrySets(width, height, itertm::kGeometryRow, params) != 0)
        return -1; // without its tables the sets would cover nothing
    st.geometry = params->geometry_needed;
    // With normal mode, full opacity and no geometry the blend would only reproduce the work
    // image, so it is copied directly. The two buffers cannot overlap, since work is allocated by
    // this call.
    if (layerMode <= 0 && opacity >= 1.0f && st.geometry == 0) {
        std::memcpy(dst, buf.work, std::size_t(width) * std::size_t(height) * 6);
        return 0;
    }
    itertm::runPixelPass(itertm::blendBand, height, params);
    return 0;
}

// Contrast mode on base kind 0, the TMiter step; the chain ends in soft detail.
int MP_calcPixelTMitercontrast(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                               int dstBpp, MP_Params *params)
{
    return MP_calcIterativeTonemapping(width, height, src, dst, srcBpp, dstBpp, params, 0, 1, 0);
}

// Same base step in brilliance mode; the chain ends in soft contrast.
int MP_calcPixelTMiterbrillance(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                int dstBpp, MP_Params *params)
{
    return MP_calcIterativeTonemapping(width, height, src, dst, srcBpp, dstBpp, params, 1, 0, 0);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// The spline row 5 and geometry row 7 repeat kMaskRow and kGeometryRow and have to change together
// with them.
MP_OperatorList MP_operators_itertonemap()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelTMitercontrast", .place = 16, .run = MP_calcPixelTMitercontrast,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7},
        {.name = "MP_calcPixelTMiterbrillance", .place = 17, .run = MP_calcPixelTMiterbrillance,
         .flags = MP_OP_TONEMAPPING | MP_OP_LOOPSTEP_09, .halo = MP_haloRadius(500), .splineRow = 5, .geometryRow = 7},
    };
    return kOperators;
}
