/*
 * Maps images through 3D colour tables and builds adjusted tables from loaded ones. Both entry
 * points check their arguments, pack them into a job struct on their own stack and pass a worker
 * to the job runner, which calls it with a range of rows. For an image these are pixel rows, for a
 * table they are blue slices, so separate ranges touch separate elements. Workers treat the job as
 * read-only and write solely through its image or destination pointer. To see slider changes in an
 * image, MP_calcLUTtoLUTCalc has to fill the table before MP_calcLUTtoImage reads it.
 */
#include "engine/shared/MP_lut.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cmath>
#include <cstdio>
#include <cstdint>

namespace {
namespace mplut {

// 1/65535 in single precision: 65535 x this is exactly 1.
constexpr float kToUnit = 1.5259022e-05f;

// Limits to 0..1; NaN becomes 0 and infinities their bound, so that a broken
// table can never reach a float-to-integer conversion.
inline float unitClamp(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

inline unsigned short toSample(float v) { return (unsigned short)int(unitClamp(v) * 65535.0f); }

struct ApplyJob {
    int width = 0;
    int N = 0;
    int layerMethod = 0;
    const float *table = nullptr;
    unsigned short *image = nullptr;
};

// Handles pixel rows ystart up to but not including yend. Blend is a template parameter so that
// the choice between replacing and blending costs nothing per pixel.
template <bool Blend> void applyTask(TaskFuncParams p)
{
    const auto *job = static_cast<const ApplyJob *>(p.shared);
    const int N = job->N;
    const int last = N - 1;
    const float scale = float(last);
    // Strides count floats, not nodes: for N = 33 one green step is 99 floats and one blue step
    // 3267.
    const std::ptrdiff_t strideG = std::ptrdiff_t(3) * N;
    const std::ptrdiff_t strideB = strideG * N;
    const float *t = job->table;
    unsigned short *px = job->image + std::size_t(p.ystart) * std::size_t(job->width) * 3;
    unsigned short *end = job->image + std::size_t(p.yend) * std::size_t(job->width) * 3;
    for (; px < end; px += 3) {
        const unsigned short v[3] = {px[0], px[1], px[2]};
        float f[3];
        std::ptrdiff_t lo[3], hi[3];
        for (int c = 0; c < 3; ++c) {
            // Position on the node axis: with N = 33, code 65535 gives x = 32, and code 32768
            // gives about 16.0002, so nodes 16 and 17 with fraction 0.0002.
            const float x = scale * (float(v[c]) * kToUnit);
            const int i = int(x);
            f[c] = x - float(i);
            // Both neighbours are held to the last node. At full scale i is already N - 1 and i +
            // 1 would read past the table; the fraction is 0 there, so the repeated node changes
            // nothing.
            lo[c] = i < last ? i : last;
            hi[c] = i + 1 < last ? i + 1 : last;
        }
        const std::ptrdiff_t r0 = 3 * lo[0], r1 = 3 * hi[0];
        const std::ptrdiff_t g0 = strideG * lo[1], g1 = strideG * hi[1];
        const std::ptrdiff_t b0 = strideB * lo[2], b1 = strideB * hi[2];
        // The three digits stand for red, green and blue: 0 takes the lower neighbour on that
        // axis, 1 the upper one.
        const float *n000 = t + r0 + g0 + b0, *n100 = t + r1 + g0 + b0;
        const float *n010 = t + r0 + g1 + b0, *n110 = t + r1 + g1 + b0;
        const float *n001 = t + r0 + g0 + b1, *n101 = t + r1 + g0 + b1;
        const float *n011 = t + r0 + g1 + b1, *n111 = t + r1 + g1 + b1;
        const float fr = f[0], fg = f[1], fb = f[2];
        const float ir = 1.0f - fr, ig = 1.0f - fg, ib = 1.0f - fb;
        float out[3];
        // Eight corners shrink to four along red, to two along green and to one along blue. Table
        // values are used as they are; limiting waits until toSample.
        for (int k = 0; k < 3; ++k) {
            const float a00 = n000[k] * ir + n100[k] * fr;
            const float a10 = n010[k] * ir + n110[k] * fr;
            const float a01 = n001[k] * ir + n101[k] * fr;
            const float a11 = n011[k] * ir + n111[k] * fr;
            const float c0 = a00 * ig + a10 * fg;
            const float c1 = a01 * ig + a11 * fg;
            out[k] = c0 * ib + c1 * fb;
        }
        // The source colour comes from the samples saved in v, and the effect is the table colour
        // before any clamping.
        if constexpr (Blend) {
            const MP_float3 src{float(v[0]) * kToUnit, float(v[1]) * kToUnit, float(v[2]) * kToUnit};
            MP_float3 eff{out[0], out[1], out[2]};
            const MP_float3 res = MP_blendLayerMethod(src, eff, job->layerMethod);
            out[0] = res.x;
            out[1] = res.y;
            out[2] = res.z;
        }
        px[0] = toSample(out[0]);
        px[1] = toSample(out[1]);
        px[2] = toSample(out[2]);
    }
}

// Parameters of one table adjustment, shared by the bands. The defaults are the neutral slider
// positions, at which calcTask skips the matching stage.
struct CalcJob {
    int N = 0;
    const float *source = nullptr;
    float *destination = nullptr;
    float intensity = 1.0f;
    float brightness = 0.5f, contrast = 0.5f, saturation = 0.5f;
    float balanceShadows = 0.5f, balanceLights = 0.5f;
    float balanceRed = 0.5f, balanceGreen = 0.5f, balanceBlue = 0.5f;
    float protectLights = 0.0f, protectShadows = 0.0f, protectSaturation = 0.0f;
    float protectSkin = 0.0f, protectSky = 0.0f;
};

// Dead zone around neutral: a slider within 0.001 of it skips its whole stage, including the clamp
// inside that stage. Later stages must therefore cope with values outside 0..1.
inline bool awayFromHalf(float v) { return std::fabs(v - 0.5f) > 0.001f; }
inline bool awayFromZero(float v) { return std::fabs(v) > 0.001f; }

// Colour-balance powers of values that no clamping stage has limited yet: a
// negative or NaN base counts as 0, which keeps the power defined.
inline float balancePow(float x, float e) { return std::pow(MP_maxf(x, 0.0f), e); }

// Pulls X back towards the node's own colour C, which undoes the loaded table as well as the
// sliders. Successive calls multiply what is left: two weights of 0.5 keep a quarter of the
// change.
inline void protect(float X[3], const float C[3], float w)
{
    for (int k = 0; k < 3; ++k)
        X[k] = (1.0f - w) * X[k] + w * C[k];
}

// Computes the nodes of blue slices ystart to yend - 1. The stages run in a fixed order, each on
// the result of the one before, so reordering them changes the output.
void calcTask(TaskFuncParams p)
{
    const auto *j = static_cast<const CalcJob *>(p.shared);
    const int N = j->N;
    const float inv = 1.0f / float(N - 1);
    const float skyLow = 0.599f - 0.119f;
    for (int b = p.ystart; b < p.yend; ++b) {
        for (int g = 0; g < N; ++g) {
            for (int r = 0; r < N; ++r) {
                // Worked index for N = 33, node (1, 2, 3): 3 x (1 + 66 + 3267) = 10002.
                const std::size_t at = 3 * (std::size_t(r) + std::size_t(N) * g + std::size_t(N) * N * b);
                const float C[3] = {float(r) * inv, float(g) * inv, float(b) * inv};
                float H, S, V;
                // Hue, saturation and value come from the node's identity colour, not from the
                // adjusted X. The stage weights below thus depend on the input colour alone and do
                // not drift as earlier sliders move X.
                MP_RGBtoHSVCPU(C[0], C[1], C[2], &H, &S, &V);
                float X[3];
                for (int k = 0; k < 3; ++k)
                    X[k] = (j->source[at + k] - C[k]) * j->intensity + C[k];

                if (awayFromHalf(j->brightness)) {
                    const float q = 2.0f * j->brightness;
                    // Above neutral, colours mix towards white in proportion to V, so the black
                    // node is not lifted. Slider 0.75 gives q = 1.5, and at V = 1 a weight of
                    // 0.375.
                    if (q > 1.0f) {
                        const float w = (q - 1.0f) * 0.75f * V;
                        for (float &x : X)
                            x = unitClamp(x * (1.0f - w) + w);
                    } else {
                        // Darkening bites hardest in the shadows: slider 0.25 gives q = 0.5, which
                        // scales by 0.5 at V = 0, 0.625 at V = 0.5 and 1 at V = 1.
                        const float m = 1.0f - (1.0f - V * V) * (1.0f - q);
                        for (float &x : X)
                            x = unitClamp(x * m);
                    }
                }
                if (awayFromHalf(j->contrast)) {
                    // The root is 1 at V = 0.5 and 0 at both ends, which leaves the darkest and
                    // brightest nodes alone. Slider 0.75 at V = 0.5 gives k = 0.5 and moves 0.7 to
                    // 0.8.
                    const float k = std::sqrt(1.0f - 2.0f * std::fabs(V - 0.5f)) * (2.0f * j->contrast - 1.0f);
                    for (float &x : X)
                        x = unitClamp((x - 0.5f) * k + x);
                }
                if (awayFromHalf(j->saturation)) {
                    float s = 2.0f * j->saturation;
                    // The power makes the upper half of the slider much stronger: at 1 the factor
                    // is 2 to the 2.5, about 5.66. At 0 the factor is 0 and the colour collapses
                    // to its mean.
                    if (s > 1.0f)
                        s = std::pow(s, 2.5f);
                    const float m = (X[0] + X[1] + X[2]) * 0.333333f;
                    for (float &x : X)
                        x = unitClamp((x - m) * s + m);
                }
                if (awayFromHalf(j->balanceShadows)) {
                    // Amounts to scaling by 1 + w x (k - 1): slider 1 at V = 0.5 gives w = 0.25, k
                    // = 2.5 and a factor of 1.375. At slider 0, k is -0.5, so the clamp is needed.
                    const float w = (1.0f - V) * (1.0f - V);
                    const float k = (j->balanceShadows - 0.5f) * 3.0f + 1.0f;
                    for (float &x : X)
                        x = unitClamp(w * x * k + x * (1.0f - w));
                }
                if (awayFromHalf(j->balanceLights)) {
                    // This weight peaks at V = 2/3 with about 0.148 and is 0 at V = 1, so pure
                    // highlights stay put.
                    const float w = V * V * (1.0f - V);
                    const float k = (j->balanceLights - 0.5f) * 3.0f + 1.0f;
                    for (float &x : X)
                        x = unitClamp(w * x * k + x * (1.0f - w));
                }
                if (awayFromHalf(j->balanceRed)) {
                    // For values in 0..1 an exponent below 1 brightens. Slider 0.7 raises red to
                    // 0.8 and the other two to 1.2, shifting the tint; the green and blue balances
                    // work the same way.
                    X[0] = balancePow(X[0], 1.5f - j->balanceRed);
                    X[1] = balancePow(X[1], j->balanceRed + 0.5f);
                    X[2] = balancePow(X[2], j->balanceRed + 0.5f);
                }
                if (awayFromHalf(j->balanceGreen)) {
                    X[0] = balancePow(X[0], j->balanceGreen + 0.5f);
                    X[1] = balancePow(X[1], 1.5f - j->balanceGreen);
                    X[2] = balancePow(X[2], j->balanceGreen + 0.5f);
                }
                if (awayFromHalf(j->balanceBlue)) {
                    X[0] = balancePow(X[0], j->balanceBlue + 0.5f);
                    X[1] = balancePow(X[1], j->balanceBlue + 0.5f);
                    X[2] = balancePow(X[2], 1.5f - j->balanceBlue);
                }
                if (awayFromZero(j->protectLights))
                    protect(X, C, V * j->protectLights);
                if (awayFromZero(j->protectShadows))
                    protect(X, C, (1.0f - V) * j->protectShadows);
                if (awayFromZero(j->protectSaturation))
                    protect(X, C, S * j->protectSaturation);
                // The slider acts twice, as the tolerance that widens the skin range and as the
                // strength of the pull.
                if (awayFromZero(j->protectSkin))
                    protect(X, C, MP_calcSkinWeight(H, S, V, j->protectSkin) * j->protectSkin);
                if (awayFromZero(j->protectSky)) {
                    // Uses its own window of hues 0.48 to 0.718, not MP_calcSkyWeight. Hue 0.5395
                    // lies halfway to the centre; with S = 0.5 the weight is sqrt(0.5 x 0.5) =
                    // 0.5.
                    float w = 0.0f;
                    if (H >= skyLow && H <= 0.718f)
                        w = std::sqrt((1.0f - std::fabs(0.599f - H) / 0.119f) * S);
                    protect(X, C, w * j->protectSky);
                }
                // The balance and protection stages do not clamp, and with neutral sliders no
                // stage does, so this is where the 0..1 promise is kept.
                for (int k = 0; k < 3; ++k)
                    j->destination[at + k] = unitClamp(X[k]);
            }
        }
    }
}

// H is the number of rows to split, which for calcTask means N blue slices.
void runBands(MP_WorkerFunc worker, void *shared, int H)
{
    MP_runRowBands(worker, shared, H, MP_UI_GetThreadCount());
}

} // namespace mplut
} // namespace


void MP_calcLUTtoImage(int width, int height, int N, const float *table, int layerMethod, unsigned short *image)
{
    using namespace mplut;
    if (!table || !image || width <= 0 || height <= 0 || N < 2)
        return;
    const double stamp = MP_getTimeStamp();
    // Workers see this struct through a pointer, so it has to outlive the run.
    ApplyJob job;
    job.width = width;
    job.N = N;
    job.layerMethod = layerMethod;
    job.table = table;
    job.image = image;
    // Every pixel on its own: rows in pieces, so that a core busy elsewhere
    // does not hold up the whole image.
    TaskFuncParams band{};
    band.shared = &job;
    MP_runRowPieces(layerMethod > 0 ? applyTask<true> : applyTask<false>, band, height, MP_UI_GetThreadCount());
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_getElapsedMs(stamp));
}

void MP_calcLUTtoLUTCalc(int N, const float *source, float *destination, float intensity, float brightness,
                         float contrast, float saturation, float balanceShadows, float balanceLights,
                         float balanceRed, float balanceGreen, float balanceBlue, float protectLights,
                         float protectShadows, float protectSaturation, float protectSkin, float protectSky)
{
    using namespace mplut;
    // A side of 1 would make calcTask divide by N - 1 = 0.
    if (!source || !destination || N < 2)
        return;
    const double stamp = MP_getTimeStamp();
    CalcJob job;
    job.N = N;
    job.source = source;
    job.destination = destination;
    job.intensity = intensity;
    job.brightness = brightness;
    job.contrast = contrast;
    job.saturation = saturation;
    job.balanceShadows = balanceShadows;
    job.balanceLights = balanceLights;
    job.balanceRed = balanceRed;
    job.balanceGreen = balanceGreen;
    job.balanceBlue = balanceBlue;
    job.protectLights = protectLights;
    job.protectShadows = protectShadows;
    job.protectSaturation = protectSaturation;
    job.protectSkin = protectSkin;
    job.protectSky = protectSky;
    runBands(calcTask, &job, N);
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_getElapsedMs(stamp));
}
