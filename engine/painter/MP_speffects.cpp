// The selective painter's effect layer renderer: every active mask layer
// (standard corrections, composite pictures, colour filters) painted onto
// an RGB48 image through its grey16 mask, over the whole image or only the
// square around the brush.
#include "engine/painter/MP_selectivepainter.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/painter/MP_spbands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

void SSePa_EffectParams::Reset()
{
    // Zero bytes serve as 0, 0.0f and null in one go. Pointers are dropped without being freed, as
    // the record does not own them.
    std::memset(static_cast<void *>(this), 0, sizeof(*this));
    centerX = -1;
    centerY = -1;
    for (int &i : txtTextureIdx)
        i = -1;
}

namespace {
namespace speffects {

// Values 0 to 14 are also the indexes into the std arrays of SSePa_EffectParams and the numbers in
// kOrder below, so renumbering one would pick another layer's mask and intensity.
enum EStep {
    eOriginalBlend = 0,
    eExposeNeg = 1,
    eExpose = 2,
    eColorIntensity = 3,
    eColorIntensityNeg = 4,
    eColorShift = 5,
    eSharpen = 6,
    eBlur = 7,
    eDetails = 8,
    eDetailsNeg = 9,
    eContrast = 10,
    eContrastNeg = 11,
    eRedeyes = 12,
    eBeauty = 13,
    eEffectBlend = 14,
    eComposite = 100,
    eColorFilter = 400,
    eLuminanceMap = 500,
};

// One record describes the current step for its bands, which read it without changing it. The
// renderer alters it between steps, which is sound because runStep waits for the bands first. The
// region [x0, x1) x [y0, y1) is in image pixels, and the two maps lead from there to mask pixels.
struct SStepJob {
    int step;
    const SSePa_EffectParams *p;
    const std::uint16_t *mask;
    int x0, y0, x1, y1;
    const int *colMap, *rowMap;
    std::uint16_t *scratch;
    bool smart;
    // An intensity of 1 gives 16384, and multiplied by a mask value and shifted by 16 it yields a
    // weight of at most 16383.
    int e; // trunc(intensity x k x 16384)
    // luminance map margin region
    int margin;
    // colour filter
    float wr, wg, wb;
    // composite
    int slot;
    // Aspect factor and zoom of the composite picture; both are divisors in compositeWorker, so
    // they have to be above 0.
    float a, z;
    // Contrast and saturation in 1/1024 steps: cf 1024 and sf 0 leave a colour as it is, and sf
    // -1024 turns it grey.
    int cf, sf;
};

std::vector<float> g_fourth;
// Refilled for each composite slot, so a slot's bands must have ended before the next table is
// built.
std::vector<int> g_compositeCurve(65536);

inline float clampE01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline int clampE(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Applies the current standard step to one target pixel in place. The mask strength comes in two
// scales: w for 14-bit integer mixes and t for float ones. With e = 8192 and m = 65535, w is 8191
// and t is about 0.5. R, G, B and r, g, b are taken before a channel is written, so the channel
// loops don't feed on their own results.
void stdPixel(const SStepJob &j, int x, int y, int m, std::uint16_t *px)
{
    const SSePa_EffectParams &p = *j.p;
    const std::int64_t em = std::int64_t(j.e) * m;
    const int w = int(em >> 16);
    const float t = float(em >> 14) / 65535.0f;
    const int R = px[0], G = px[1], B = px[2];
    const float r = R / 65535.0f, g = G / 65535.0f, b = B / 65535.0f;
    const std::int64_t idx = (std::int64_t(y) * p.width + x) * 3;
    switch (j.step) {
    case eOriginalBlend:
        if (w > 0)
            for (int c = 0; c < 3; ++c)
                px[c] = std::uint16_t((std::int64_t(w) * p.unprocessed[idx + c] + std::int64_t(16384 - w) * px[c]) >> 14);
        break;
    // Mixes towards the fourth power of the value. The smart variant scales the change by k, which
    // shrinks to 0 for black and so protects shadows. For grey 0.5 at t = 1 the power gives 0.062;
    // with k = 0.604 the smart result is about 0.236.
    case eExposeNeg: {
        const float mean = (r + g + b) * 0.333333f, k = (std::sqrt(mean) + mean) * 0.5f;
        const float in[3] = {r, g, b};
        for (int c = 0; c < 3; ++c) {
            const float v = 0.999f * in[c];
            float n = t * v * v * v * v + (1.0f - t) * in[c];
            if (j.smart)
                n = n * k + (1.0f - k) * in[c];
            px[c] = std::uint16_t(std::clamp(n * 65535.0f, 0.0f, 65535.0f));
        }
        break;
    }
    // The counterpart with the fourth root: the offset 0.001 makes black read entry 65, about
    // 0.18, so even black is lifted. The smart factor k runs from 1 at black to 0 at white and
    // holds back highlights.
    case eExpose: {
        const float mean = (r + g + b) * 0.333333f, k = 1.0f - (mean * mean + mean) * 0.5f;
        const float in[3] = {r, g, b};
        for (int c = 0; c < 3; ++c) {
            const float q = g_fourth[std::size_t(std::min(65535, int((0.999f * in[c] + 0.001f) * 65535.0f)))];
            float n = t * q + (1.0f - t) * in[c];
            if (j.smart)
                n = n * k + (1.0f - k) * in[c];
            px[c] = std::uint16_t(std::clamp(n * 65535.0f, 0.0f, 65535.0f));
        }
        break;
    }
    case eColorIntensity:
    case eColorIntensityNeg: {
        const int mean3 = (R + G + B) / 3;
        const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
        // Saturation from 0 for grey to 255 for a pure colour; the tiny addend avoids 0 / 0 on
        // black.
        const int s = int((mx - mn) / (mx + 1e-20f) * 255.0f);
        for (int c = 0; c < 3; ++c) {
            const int C = px[c];
            int out;
            if (j.step == eColorIntensity) {
                // The distance from the mean is added twice over. With C = 40000, mean 30000 and w
                // = 8192, d is 5000 and C becomes 50000; the smart form at s = 127 adds 5000 x 256
                // >> 8 = 5000 and stops at 45000, since strong colours need less.
                const int d = int((std::int64_t(w) * (C - mean3)) >> 14);
                out = j.smart ? C + int((std::int64_t(d) * (255 - s) * 2) >> 8) : C + 2 * d;
            } else if (!j.smart) {
                out = int((std::int64_t(16384 - w) * C + std::int64_t(mean3) * w) >> 14);
            } else {
                // Smart fading squares the weight and then pulls a second time in proportion to
                // saturation: w = 8192 gives w2 = 4096, and s = 255 gives w3 = 4080, so vivid
                // colours lose more than pale ones.
                const int w2 = int((std::int64_t(w) * w) >> 14), w3 = (s * w2) >> 8;
                const int D = int((std::int64_t(16384 - w2) * C + std::int64_t(mean3) * w2) >> 14);
                out = int((std::int64_t(16384 - w3) * D + std::int64_t(mean3) * w3) >> 14);
            }
            px[c] = std::uint16_t(clampE(out, 0, 65535));
        }
        break;
    }
    case eColorShift:
        if (w > 0) {
            // o reaches almost 1 at w = 16383. The unprocessed colour is scaled by v to the
            // present channel sum, which brings back its hue while keeping the brightness; the
            // 0.001 terms avoid a division by zero on black.
            const float o = 4.0f * float(w) / 65535.0f;
            const std::uint16_t *u = p.unprocessed + idx;
            const float v = (float(R) + G + B + 0.001f) / (float(u[0]) + u[1] + u[2] + 0.001f) * o;
            for (int c = 0; c < 3; ++c)
                px[c] = std::uint16_t(std::min((1.0f - o) * px[c] + v * u[c], 65535.0f));
        }
        break;
    // Neighbours are read from the luminance plane, not from the target, because the target is
    // changing under this and other bands. Coordinates are clamped at the image edge.
    case eSharpen: {
        const std::uint16_t *pl = j.scratch;
        const int W = p.width, H = p.height;
        int F = 0, Gm = 65535;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int v = pl[std::int64_t(clampE(y + dy, 0, H - 1)) * W + clampE(x + dx, 0, W - 1)];
                F = std::max(F, v);
                Gm = std::min(Gm, v);
            }
        // A flat window has no contrast to raise, so the pixel stays as it is.
        if (F <= Gm)
            break;
        const int Lc = pl[std::int64_t(y) * W + x];
        // K grows with the local range and stops at 1.5 from a range of 3277 on.
        const float K = std::min(float(F - Gm) * 0.00045777066f, 1.5f);
        const float den = float((F >> 1) - (Gm >> 1) + 32768) * float(Lc) / 65535.0f;
        // a is close to 1 in a nearly flat window, above 1 for its bright pixels and below 1 for
        // its dark ones. With a window of 20000..40000 and t = 1, a pixel at 40000 gets a = 1.149
        // and L = 1.22, while one at 20000 gets a = 0.766 and L = 0.65.
        const float a = den > 0.0f ? float(Lc - (Gm >> 1)) / den : 0.0f;
        const float L = (a * K + (1.0f - K)) * t + (1.0f - t);
        const float in[3] = {r, g, b};
        for (int c = 0; c < 3; ++c) {
            float n = clampE01(in[c] * L + (in[c] * L - in[c]) * 0.5f);
            // Large changes are damped by their square root: a change of 0.25 is halved to 0.125.
            if (j.smart)
                n = n - std::sqrt(std::fabs(n - in[c])) * (n - in[c]);
            px[c] = std::uint16_t(clampE01(n) * 65535.0f);
        }
        break;
    }
    // For this step scratch holds a full RGB48 image, hence the three-channel index.
    case eBlur:
        for (int c = 0; c < 3; ++c)
            px[c] = std::uint16_t((std::int64_t(w) * j.scratch[idx + c] + std::int64_t(16384 - w) * px[c]) >> 14);
        break;
    // These steps compare the pixel's mean with the blurred luminance around it; pp above 1 means
    // brighter than the surroundings. The floor of 1/65535 per channel keeps the mean above 0.
    case eDetails:
    case eDetailsNeg:
    case eBeauty: {
        const float in[3] = {std::max(r, 1.0f / 65535.0f), std::max(g, 1.0f / 65535.0f), std::max(b, 1.0f / 65535.0f)};
        const float L = j.scratch[std::int64_t(y) * p.width + x] / 65535.0f;
        float mean, Bf;
        // Pushes the pixel further from its surroundings. h is 1 at mid-grey and 0 at black and
        // white, so the extremes stay put. With mean 0.5, pp = 1.2 and t = 1, u becomes 1.728, A
        // is 0.636 and Bf about 1.46.
        if (j.step == eDetails) {
            mean = (in[0] + in[1] + in[2]) * 0.33333f;
            const float pp = mean / (L + 0.001f);
            float u = pp * t + (1.0f - t);
            u = u * (u * pp * t + (1.0f - t));
            const float v = std::min(u * mean, 1.0f);
            const float A = 1.0f - std::fabs(mean - v);
            const float h = 1.0f - 4.0f * (0.5f - mean) * (0.5f - mean);
            Bf = (A * u + (1.0f - A)) * h + (1.0f - h);
        } else {
            mean = (in[0] + in[1] + in[2]) * 0.333333f;
            const float pp = mean / (L + 0.001f);
            // Pulls the pixel towards its surroundings: pp = 1 gives v = 1 and Bf = 1, no change,
            // while pp = 1.2 at t = 1 and mid-grey gives v = 0.8 and Bf = (2 - 0.96) x 0.8 = 0.83.
            const float v = 1.0f + t - pp * t;
            const float h = 1.0f - 2.0f * std::fabs(0.5f - mean);
            Bf = (1.0f + t - v * pp * t) * v * h + (1.0f - h);
        }
        float n[3];
        for (int c = 0; c < 3; ++c)
            n[c] = clampE01(Bf * in[c]);
        // Clipping in n is folded into one common factor f, so that the three channels keep their
        // ratio.
        const float f = (n[0] + n[1] + n[2]) * 0.33333f / (mean + 0.001f);
        for (int c = 0; c < 3; ++c) {
            float o = clampE01(f * in[c]);
            if (j.smart) {
                const float d = std::fabs(o - in[c]);
                o = clampE01(o - 0.5f * (d + std::sqrt(d)) * (o - in[c]));
            }
            px[c] = std::uint16_t(o * 65535.0f);
        }
        break;
    }
    case eContrast:
    case eContrastNeg: {
        // A 14-bit gain around 32767, from 1 up to nearly 2 when raising and down to nearly 0 when
        // lowering. C = 40000 with w = 8192 gives 7233 x 1.5 = 10849, so 43616.
        const int k = j.step == eContrast ? w + 16384 : 16384 - w;
        const int luma = (R + 2 * G + B) >> 2, d = std::abs(32767 - luma);
        for (int c = 0; c < 3; ++c) {
            const int C = px[c];
            int o = clampE(int(((std::int64_t(C) - 32767) * k) >> 14) + 32767, 0, 65535);
            // The further the pixel's luma lies from the middle, the more of the old value
            // returns, which spares shadows and highlights.
            if (j.smart)
                o = int((std::int64_t(32767 - d) * o + std::int64_t(d) * C) >> 15);
            px[c] = std::uint16_t(o);
        }
        break;
    }
    case eRedeyes: {
        float a = (g + b) * 0.5f;
        if (a <= 0.0f)
            a = 0.001f;
        float rn = r;
        // Pulls red towards the mean of green and blue, fully once red is about 1.83 times that
        // mean: r = 0.8 and a = 0.3 give k = 1 and red 0.3. A grey pixel passes the test too, but
        // its r equals a, so it hardly moves.
        if (r / a > 0.5000001f) {
            const float k = std::min((r / a - 0.5000001f) * 0.75f, 1.0f);
            rn = (1.0f - k) * r + k * a;
        }
        rn = clampE01(rn);
        px[0] = std::uint16_t((std::int64_t(int(rn * 65535.0f)) * w + std::int64_t(int(r * 65535.0f)) * (16384 - w)) >> 14);
        break;
    }
    default:
        break;
    }
}

void stdWorker(TaskFuncParams tp)
{
    const SStepJob &j = *static_cast<const SStepJob *>(tp.shared);
    const SSePa_EffectParams &p = *j.p;
    for (int y = tp.ystart; y < tp.yend; ++y) {
        const std::uint16_t *mrow = j.mask + std::int64_t(j.rowMap[y]) * p.maskWidth;
        std::uint16_t *row = p.target + std::int64_t(y) * p.width * 3;
        for (int x = j.x0; x < j.x1; ++x) {
            const int m = mrow[j.colMap[x]];
            std::uint16_t *px = row + std::int64_t(x) * 3;
            // Has to be handled before the test for an empty mask: here mask 0 means that the
            // unprocessed pixel shows in full, whereas for the other steps it means no change.
            if (j.step == eEffectBlend) {
                const int w = int((std::int64_t(j.e) * m) >> 16);
                if (w < 16383) {
                    const std::uint16_t *u = p.unprocessed + (std::int64_t(y) * p.width + x) * 3;
                    for (int c = 0; c < 3; ++c)
                        px[c] = std::uint16_t((std::int64_t(w) * px[c] + std::int64_t(16384 - w) * u[c]) >> 14);
                }
                continue;
            }
            if (m == 0)
                continue;
            stdPixel(j, x, y, m, px);
        }
    }
}

void lumWorker(TaskFuncParams tp)
{
    const SStepJob &j = *static_cast<const SStepJob *>(tp.shared);
    const SSePa_EffectParams &p = *j.p;
    // Columns are widened by the margin here; the rows were already widened by luminanceMap.
    const int xa = std::max(j.x0 - j.margin, 0), xb = std::min(j.x1 + j.margin, p.width);
    for (int y = tp.ystart; y < tp.yend; ++y) {
        const std::uint16_t *row = p.target + std::int64_t(y) * p.width * 3;
        std::uint16_t *out = j.scratch + std::int64_t(y) * p.width;
        for (int x = xa; x < xb; ++x) {
            const std::uint16_t *px = row + std::int64_t(x) * 3;
            // 5461 is a third of 16384, so the shift replaces a division by 3; the product for
            // white, 196605 x 5461, still fits an int. White comes out as 65531.
            out[x] = std::uint16_t(((px[0] + px[1] + px[2]) * 5461) >> 14);
        }
    }
}

void colorFilterWorker(TaskFuncParams tp)
{
    const SStepJob &j = *static_cast<const SStepJob *>(tp.shared);
    const SSePa_EffectParams &p = *j.p;
    // The weights can be partly negative, so their sum is checked before it serves as a divisor.
    float s = j.wr + j.wg + j.wb;
    if (s <= 0.0f)
        s = 1.0f;
    for (int y = tp.ystart; y < tp.yend; ++y) {
        const std::uint16_t *mrow = j.mask + std::int64_t(j.rowMap[y]) * p.maskWidth;
        std::uint16_t *row = p.target + std::int64_t(y) * p.width * 3;
        for (int x = j.x0; x < j.x1; ++x) {
            const int m = mrow[j.colMap[x]];
            if (m == 0)
                continue;
            const float t = float((std::int64_t(j.e) * m) >> 14) / 65535.0f;
            std::uint16_t *px = row + std::int64_t(x) * 3;
            const float R = px[0], G = px[1], B = px[2];
            const float v = (R * j.wr + G * j.wg + B * j.wb) / s;
            const float avg = (R + G + B) * 0.33333f;
            // One factor scales all three channels, so the hue is kept and only brightness
            // changes: colours close to the filter get lighter, others darker, and a grey pixel
            // barely moves because v equals its mean. A negative v could take the factor below 0,
            // hence the lower limit.
            const float A = std::max(0.0f, 1.0f - t + std::min(v, 65535.0f) * t / std::max(avg, 0.001f));
            px[0] = std::uint16_t(std::min(A * R, 65535.0f));
            px[1] = std::uint16_t(std::min(A * G, 65535.0f));
            px[2] = std::uint16_t(std::min(A * B, 65535.0f));
        }
    }
}

void compositeWorker(TaskFuncParams tp)
{
    const SStepJob &j = *static_cast<const SStepJob *>(tp.shared);
    const SSePa_EffectParams &p = *j.p;
    const int k = j.slot;
    const int mW = p.maskWidth, mH = p.maskHeight;
    // The mapping runs backwards, from target pixel to picture: a larger zoom takes smaller steps
    // through it. With z = 2 and a = 1, the point at 0.75 of the width samples (0.25 x 0.5 + 0.5)
    // = 0.625 of the picture. The picture is read as maskWidth x maskHeight pixels.
    const float az = j.a / j.z, iza = 1.0f / (j.z * j.a);
    const int *curve = g_compositeCurve.data();
    for (int y = tp.ystart; y < tp.yend; ++y) {
        const std::uint16_t *mrow = j.mask + std::int64_t(j.rowMap[y]) * mW;
        std::uint16_t *row = p.target + std::int64_t(y) * p.width * 3;
        const float v = ((float(y) / float(p.height) - 0.5f) * iza + 0.5f - p.comScrollV[k] * iza * 0.5f) * float(mH);
        for (int x = j.x0; x < j.x1; ++x) {
            const int m = mrow[j.colMap[x]];
            if (m == 0)
                continue;
            const float u = ((float(x) / float(p.width) - 0.5f) * az + 0.5f - p.comScrollH[k] * az * 0.5f) * float(mW);
            int R, G, B;
            if (p.comTiling[k] == 1) {
                MP_sampleTexel16WrapInt(u, v, mW, mH, p.comImage[k], &R, &G, &B);
            } else {
                // Without tiling, a point outside the picture leaves the target untouched.
                if (u < 0.0f || v < 0.0f || u > float(mW - 1) || v > float(mH - 1))
                    continue;
                MP_sampleTexel16ClipInt(u, v, mW, mH, p.comImage[k], &R, &G, &B);
            }
            MP_adjustCompositeColor(&R, &G, &B, j.cf, j.sf);
            // The colour adjustment comes before the luminance curve; the clamp keeps the index
            // inside the 65536 entries.
            const int cv[3] = {curve[clampE(R, 0, 65535)], curve[clampE(G, 0, 65535)], curve[clampE(B, 0, 65535)]};
            const int w = int((std::int64_t(j.e) * m) >> 16);
            std::uint16_t *px = row + std::int64_t(x) * 3;
            if (p.comLayerFX[k] < 1) {
                for (int c = 0; c < 3; ++c)
                    px[c] = std::uint16_t((std::int64_t(16383 - w) * px[c] + std::int64_t(w) * cv[c]) >> 14);
            } else {
                const MP_float3 base{px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f};
                MP_float3 layer{cv[0] / 65535.0f, cv[1] / 65535.0f, cv[2] / 65535.0f};
                const MP_float3 res = MP_blendLayerMethod(base, layer, p.comLayerFX[k]);
                const float rc[3] = {clampE01(res.x), clampE01(res.y), clampE01(res.z)};
                const float bc[3] = {base.x, base.y, base.z};
                for (int c = 0; c < 3; ++c)
                    px[c] = std::uint16_t((std::int64_t(w) * int(rc[c] * 65535.0f) +
                                           std::int64_t(16383 - w) * int(bc[c] * 65535.0f)) >> 14);
            }
        }
    }
}

// Three bands per thread even out rows with differing mask coverage. The call returns after the
// last band, so steps can rely on the finished result of the one before.
void runStep(MP_WorkerFunc worker, SStepJob &j, int y0, int y1)
{
    MP_SP_runBandRange(worker, &j, y0, y1, 3 * MP_UI_GetThreadCount());
}

void luminanceMap(SStepJob &j, int margin)
{
    const SSePa_EffectParams &p = *j.p;
    // Works on a copy, so the margin does not stay in the caller's job. The plane is computed from
    // the target as it stands now, including the steps already painted.
    SStepJob l = j;
    l.margin = margin;
    runStep(lumWorker, l, std::max(j.y0 - margin, 0), std::min(j.y1 + margin, p.height));
}

void compositeTable(float luminance)
{
    // Luminance 1 gives exponent 1, a straight line. 0.5 gives 1.5 squared = 2.25 and darkens; 1.5
    // gives -0.5 x 0.75 + 1 = 0.625 and lightens.
    float pw = 2.0f - luminance;
    pw = pw > 1.0f ? pw * pw : (pw - 1.0f) * 0.75f + 1.0f;
    for (int i = 0; i < 65536; ++i)
        g_compositeCurve[std::size_t(i)] = int(std::pow(float(i) / 65535.0f, pw) * 65535.0f);
}

// Blurs the luminance plane in place with size m in 3 passes. A render of
// the whole image blurs the whole plane; a render of a part blurs only the
// part grown by the plane's margin (m + 3), copied out and back: every
// value inside the part then reads exactly what a whole-plane blur reads.
void blurPlane(const SStepJob &j, int m, int passes = 3)
{
    const SSePa_EffectParams &p = *j.p;
    std::uint16_t *plane = j.scratch;
    const int bx0 = std::max(j.x0 - m - 3, 0), bx1 = std::min(j.x1 + m + 3, p.width);
    const int by0 = std::max(j.y0 - m - 3, 0), by1 = std::min(j.y1 + m + 3, p.height);
    const int bw = bx1 - bx0, bh = by1 - by0;
    if (bw <= 0 || bh <= 0)
        return;
    if (bw == p.width && bh == p.height) {
        MP_MT_BlurUnsignedShortBufferKernelSize(m, passes, p.width, p.height, plane, plane, 2, 2);
        return;
    }
    auto *part = static_cast<std::uint16_t *>(MP_malloc(std::int64_t(bw) * bh * 2));
    // Without memory for the copy the step is still drawn, by blurring the whole plane instead.
    if (!part) {
        MP_MT_BlurUnsignedShortBufferKernelSize(m, passes, p.width, p.height, plane, plane, 2, 2);
        return;
    }
    for (int y = 0; y < bh; ++y)
        std::memcpy(part + std::int64_t(y) * bw, plane + std::int64_t(y + by0) * p.width + bx0, std::size_t(bw) * 2);
    MP_MT_BlurUnsignedShortBufferKernelSize(m, passes, bw, bh, part, part, 2, 2);
    for (int y = 0; y < bh; ++y)
        std::memcpy(plane + std::int64_t(y + by0) * p.width + bx0, part + std::int64_t(y) * bw, std::size_t(bw) * 2);
    std::free(part);
}

// The common gate for layers. Because a NaN or non-positive intensity fails here, the workers get
// a weight factor of at least 0.
bool slotOn(const std::uint16_t *mask, int active, float intensity)
{
    return mask && active == 1 && intensity > 0.0f;
}

// The texture relief: the blurred luminance plane and its gradient pairs in
// the scratch image. Their values inside the region must equal those of a
// whole-image render; the gradients wrap round the image borders, so a
// region whose surroundings reach a border is prepared over the whole image.
void textureRelief(const SStepJob &j)
{
    const SSePa_EffectParams &p = *j.p;
    const bool verbose = MP_UI_GetVerbose();
    const int m = int(float(std::max(p.width, p.height)) * 0.02f);
    SStepJob r = j;
    // One pixel more on each side, since a gradient at the region's edge needs its neighbour.
    r.x0 = std::max(j.x0 - 1, 0);
    r.y0 = std::max(j.y0 - 1, 0);
    r.x1 = std::min(j.x1 + 1, p.width);
    r.y1 = std::min(j.y1 + 1, p.height);
    if (r.x0 == 0 || r.y0 == 0 || r.x1 == p.width || r.y1 == p.height) {
        r.x0 = r.y0 = 0;
        r.x1 = p.width;
        r.y1 = p.height;
    }
    double t0 = MP_getTimeStamp();
    luminanceMap(r, m + 3);
    if (verbose)
        std::printf("%6.2f ms - MP_CalcSPLuminanceMap \r\n", MP_getElapsedMs(t0));
    t0 = MP_getTimeStamp();
    if (m >= 1)
        blurPlane(r, m, 2);
    if (verbose)
        std::printf("%6.2f ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n", MP_getElapsedMs(t0));
    t0 = MP_getTimeStamp();
    const float ratio = float(std::max(p.width, p.height)) / float(std::max(p.maskWidth, p.maskHeight));
    // An image smaller than the mask gets a weaker relief: a ratio of 0.5 gives 0.54. Larger
    // images are capped at 1.
    const float f = std::clamp(std::pow(ratio, 0.9f), 0.001f, 1.0f);
    MP_CalcGradientFromLuminanceMap(&p, j.scratch, j.x0, j.y0, j.x1, j.y1, 1, f);
    if (verbose)
        std::printf("%6.2f ms - MP_CalcGradientFromLuminanceMap \r\n", MP_getElapsedMs(t0));
}

} // namespace speffects
} // namespace

using namespace speffects;

const float *MP_getFourthRootTable()
{
    // Built on first use without a lock, so the first call must not come from several threads at
    // once.
    if (g_fourth.empty()) {
        g_fourth.resize(65536);
        for (int i = 0; i < 65536; ++i)
            g_fourth[std::size_t(i)] = std::sqrt(std::sqrt(float(i) / 65535.0f));
    }
    return g_fourth.data();
}

// Contrast, then saturation. h weighs the contrast from 1024 at mid-grey down to 0 at both ends,
// which bends the line into an S and keeps black and white in place. With cf = 2048, X = 40000 is
// first stretched to 47232; h is 798, and the mix gives 45635. Saturation then moves each channel
// away from, or towards, the mean of the adjusted three.
void MP_adjustCompositeColor(int *r, int *g, int *b, int cf, int sf)
{
    int *ch[3] = {r, g, b};
    int x1[3];
    for (int c = 0; c < 3; ++c) {
        const std::int64_t X = *ch[c];
        const std::int64_t h = (32768 - std::llabs(32768 - X)) >> 5;
        x1[c] = int(((((cf * (X - 32768)) >> 10) + 32768) * h + (1024 - h) * X) >> 10);
    }
    const int mean = (x1[0] + x1[1] + x1[2]) / 3;
    for (int c = 0; c < 3; ++c)
        *ch[c] = clampE(x1[c] + int((std::int64_t(sf) * (x1[c] - mean)) >> 10), 0, 65535);
}

// Paints the layers in a fixed order: blur and effect blend, composites, textures, colour filters,
// then the remaining standard steps. Scratch is reused between them, so a step that needs a plane
// prepares it just before it runs.
int MP_UI_CalcSPEffects(SSePa_EffectParams *params, unsigned flags)
{
    const double start = MP_getTimeStamp();
    if (!params || !params->unprocessed || !params->source || !params->target)
        return -2;
    // The steps keep their tables in engine statics: the dialog's preview
    // and the chain's run take turns.
    static std::mutex s_render;
    const std::lock_guard<std::mutex> lock(s_render);
    SSePa_EffectParams &p = *params;
    if (p.width <= 0 || p.height <= 0 || p.width > 32767 || p.height > 32767)
        return -7;
    if (p.maskWidth <= 0 || p.maskHeight <= 0)
        return 0; // no masks: nothing to draw
    // stdPixel reads g_fourth directly, so the table has to exist before the bands start.
    MP_getFourthRootTable();
    const std::int64_t pixels = std::int64_t(p.width) * p.height;
    int *colMap = static_cast<int *>(MP_malloc(std::int64_t(p.width) * 4));
    int *rowMap = static_cast<int *>(MP_malloc(std::int64_t(p.height) * 4));
    // Six bytes per pixel hold either a full RGB48 image for the blur step or a luminance plane of
    // two bytes followed by the gradient pairs of four.
    auto *scratch = static_cast<std::uint16_t *>(MP_malloc(pixels * 6));
    if (!colMap || !rowMap || !scratch) {
        std::free(colMap);
        std::free(rowMap);
        std::free(scratch);
        return -1;
    }
    // Nearest mask column by truncation: with a mask 1000 wide and an image 4000 wide, x = 2001
    // reads column 500. The clamp catches rounding at the right edge.
    for (int x = 0; x < p.width; ++x)
        colMap[x] = clampE(int(float(p.maskWidth) * float(x) / float(p.width)), 0, p.maskWidth - 1);
    for (int y = 0; y < p.height; ++y)
        rowMap[y] = clampE(int(float(p.maskHeight) * float(y) / float(p.height)), 0, p.maskHeight - 1);
    int mx0 = 0, mx1 = p.maskWidth, my0 = 0, my1 = p.maskHeight;
    // A region applies when both centre coordinates are 0 or more. With centre 100 and radius 0.5,
    // r is 353, so the span 0..453 remains after clamping in a large mask.
    if (p.centerX >= 0 && p.centerY >= 0) {
        const int r = int(p.regionRadius * 707.0f);
        mx0 = clampE(p.centerX - r, 0, p.maskWidth);
        mx1 = clampE(p.centerX + r, 0, p.maskWidth);
        my0 = clampE(p.centerY - r, 0, p.maskHeight);
        my1 = clampE(p.centerY + r, 0, p.maskHeight);
    }
    auto toImage = [](int v, int maskSide, int side) {
        return clampE(int(float(v) / float(maskSide) * float(side)), 0, side);
    };
    SStepJob j{};
    j.p = &p;
    j.x0 = toImage(mx0, p.maskWidth, p.width);
    j.x1 = toImage(mx1, p.maskWidth, p.width);
    j.y0 = toImage(my0, p.maskHeight, p.height);
    j.y1 = toImage(my1, p.maskHeight, p.height);
    j.colMap = colMap;
    j.rowMap = rowMap;
    j.scratch = scratch;
    const bool verbose = MP_UI_GetVerbose();
    // A brush-area render must equal the same region of a full render. The
    // steps that read a blurred luminance plane look beyond their pixel, so
    // the region is widened by their reach, rendered whole, and the ring
    // outside the brush area is put back as it was.
    const int ix0 = j.x0, ix1 = j.x1, iy0 = j.y0, iy1 = j.y1;
    std::uint16_t *keep = nullptr;
    int ex0 = j.x0, ex1 = j.x1, ey0 = j.y0, ey1 = j.y1;
    const bool partial = j.x0 > 0 || j.y0 > 0 || j.x1 < p.width || j.y1 < p.height;
    bool textureOn = false;
    if (flags & 8)
        for (int k = 0; k < SEPA_TXT_SLOTS; ++k)
            textureOn = textureOn || (slotOn(p.txtMask[k], p.txtActive[k], p.txtIntensity[k]) &&
                                      MP_SPTextureSlotUsable(p.txtTextureIdx[k]));
    if (partial && j.x1 > j.x0 && j.y1 > j.y0 && (flags & 1 || textureOn)) {
        const int m = std::max(int(float(std::max(p.width, p.height)) * 0.02f), 3);
        int reach = 0;
        if (flags & 1) {
            // The reaches add up because a step reads pixels that earlier steps changed. For a
            // long side of 4000, m is 80 and one such step needs 166 pixels; all three plus
            // sharpening need 500. The blur step adds nothing, as it reads the whole source image.
            for (int s : {int(eDetails), int(eDetailsNeg), int(eBeauty)})
                if (slotOn(p.stdMask[s], p.stdActive[s], p.stdIntensity[s]))
                    reach += 2 * m + 6;
            if (slotOn(p.stdMask[eSharpen], p.stdActive[eSharpen], p.stdIntensity[eSharpen]))
                reach += 2;
        }
        // The texture relief reads the blurred luminance one pixel beyond
        // the region; at an image border its gradients wrap round to the
        // opposite border, so the whole image is rendered then.
        if (textureOn)
            reach += int(float(std::max(p.width, p.height)) * 0.02f) + 6;
        if (reach > 0) {
            ex0 = std::max(0, j.x0 - reach);
            ex1 = std::min(p.width, j.x1 + reach);
            ey0 = std::max(0, j.y0 - reach);
            ey1 = std::min(p.height, j.y1 + reach);
            if (textureOn && (j.x0 == 0 || j.y0 == 0 || j.x1 == p.width || j.y1 == p.height)) {
                ex0 = ey0 = 0;
                ex1 = p.width;
                ey1 = p.height;
            }
            // Saved before the source is copied over the target, and a failure here returns with
            // the target still unwritten.
            keep = static_cast<std::uint16_t *>(MP_malloc(std::int64_t(ex1 - ex0) * (ey1 - ey0) * 6));
            if (!keep) {
                std::free(colMap);
                std::free(rowMap);
                std::free(scratch);
                return -1;
            }
            for (int y = ey0; y < ey1; ++y)
                std::memcpy(keep + std::int64_t(y - ey0) * (ex1 - ex0) * 3,
                            p.target + (std::int64_t(y) * p.width + ex0) * 3, std::size_t(ex1 - ex0) * 6);
            j.x0 = ex0;
            j.x1 = ex1;
            j.y0 = ey0;
            j.y1 = ey1;
        }
    }
    if (j.x1 > j.x0 && j.y1 > j.y0) {
        // With separate images the steps start from a fresh copy of the source; with one shared
        // image they work in place on what it holds.
        if (p.source != p.target)
            for (int y = j.y0; y < j.y1; ++y) {
                const std::int64_t o = (std::int64_t(y) * p.width + j.x0) * 3;
                std::memcpy(p.target + o, p.source + o, std::size_t(j.x1 - j.x0) * 6);
            }
        auto standard = [&](int s) {
            if (!slotOn(p.stdMask[s], p.stdActive[s], p.stdIntensity[s]))
                return;
            const double t0 = MP_getTimeStamp();
            // Full intensity stands for 0.75 of the weight when details are lowered and 0.5 for
            // the beauty step.
            const float k = s == eDetailsNeg ? 0.75f : (s == eBeauty ? 0.5f : 1.0f);
            j.step = s;
            j.mask = p.stdMask[s];
            j.smart = p.stdSmartMode[s] != 0;
            j.e = int(p.stdIntensity[s] * k * 16384.0f);
            if (s == eBlur) {
                // The blur comes from the source, not from the painted target, and fills scratch
                // for the whole image.
                MP_MT_BlurRGB48BufferKernelSize(std::max(p.width, p.height) / 10, 2, p.width, p.height, p.source,
                                                scratch, 6, 6);
            } else if (s == eSharpen) {
                // One pixel of margin serves the 3 x 3 window of the sharpening.
                luminanceMap(j, 1);
            } else if (s == eDetails || s == eDetailsNeg || s == eBeauty) {
                const int m = std::max(int(float(std::max(p.width, p.height)) * 0.02f), 3);
                luminanceMap(j, m + 3); // the blur below reaches up to m + 2
                blurPlane(j, m);
            }
            runStep(stdWorker, j, j.y0, j.y1);
            if (verbose)
                std::printf("%6.2f ms - MP_CalcSPEffects step %d \r\n", MP_getElapsedMs(t0), s);
        };
        // Blur has to come first: its pixels are taken from the source and would cover layers
        // painted earlier.
        if (flags & 1) {
            standard(eBlur);
            standard(eEffectBlend);
        }
        if (flags & 4)
            for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
                if (!slotOn(p.comMask[k], p.comActive[k], p.comIntensity[k]) || !p.comImage[k])
                    continue;
                compositeTable(p.comLuminance[k]);
                j.slot = k;
                j.mask = p.comMask[k];
                j.e = int(p.comIntensity[k] * 16384.0f);
                // The fifth power makes the control steep: 1 stays 1 and 1.2 gives 2.49. A result
                // that is 0, negative or NaN falls back to 1, since z is a divisor.
                j.z = std::pow(p.comZoom[k], 5.0f);
                if (!(j.z > 0.0f))
                    j.z = 1.0f;
                if (p.comAutoAspect[k] == 1) {
                    auto side = [](int v) { return v < 2 ? 1.0f : float(v); };
                    // Undoes the stretch of a picture stored in the mask's proportions. For a 3000
                    // x 2000 mask and a square original, a is 1.225: the picture covers 3000 /
                    // 1.225 by 2000 x 1.225, about 2449 x 2449 mask pixels.
                    j.a = std::sqrt((side(p.maskWidth) / side(p.maskHeight)) /
                                    (side(p.comOriginalWidth[k]) / side(p.comOriginalHeight[k])));
                } else {
                    const float a = p.comAspect[k];
                    j.a = a > 1.0f ? a * a : (a < 1.0f ? std::sqrt(std::max(a, 0.0f)) : a);
                }
                if (!(j.a > 0.0f))
                    j.a = 1.0f;
                // 0.5 gives the neutral 1024. Below that the range is compressed to start at 204,
                // so the lowest setting keeps about a fifth of the contrast, and 1023 becomes
                // 1022, which leaves no visible jump.
                j.cf = int(p.comContrast[k] * 2048.0f);
                if (j.cf < 1024)
                    j.cf = j.cf * 80 / 100 + 204;
                // 0.5 is neutral and 0 gives -1024, grey; the upper half is doubled, so 1 gives
                // 2048.
                j.sf = int((p.comSaturation[k] - 0.5f) * 2048.0f);
                if (j.sf >= 1)
                    j.sf *= 2;
                runStep(compositeWorker, j, j.y0, j.y1);
            }
        if (flags & 8) {
            bool reliefReady = false;
            for (int k = 0; k < SEPA_TXT_SLOTS; ++k) {
                if (!slotOn(p.txtMask[k], p.txtActive[k], p.txtIntensity[k]) ||
                    !MP_SPTextureSlotUsable(p.txtTextureIdx[k]))
                    continue;
                // The relief is prepared once, for the first usable slot, and shared by the later
                // ones. It therefore shows the image before any texture was drawn, and nothing may
                // overwrite scratch inside this loop.
                if (!reliefReady) {
                    textureRelief(j);
                    reliefReady = true;
                }
                double t0 = MP_getTimeStamp();
                MP_CalcSPPhongTable(&p, k);
                if (verbose)
                    std::printf("%6.2f ms - Phongtable \r\n", MP_getElapsedMs(t0));
                t0 = MP_getTimeStamp();
                const unsigned char *uv = MP_CalcSPTextureUVMap(&p, k);
                if (verbose)
                    std::printf("%6.2f ms - Create UV-Map \r\n", MP_getElapsedMs(t0));
                t0 = MP_getTimeStamp();
                MP_CalcSPEffects_Texture(&p, k, j.x0, j.y0, j.x1, j.y1, colMap, rowMap, scratch, uv);
                if (verbose)
                    std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n",
                                MP_getElapsedMs(t0), k, p.txtTextureIdx[k], double(p.txtScale[k]),
                                double(p.txtSpecularity[k]));
            }
        }
        if (flags & 2) {
            static const float kHue[8] = {0, 30, 60, 90, 120, 180, 240, 300};
            static const float kStrength[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};
            static const float kTab[3][6] = {{1, 1, 0.1f, 0.1f, 0.1f, 1}, {0.1f, 1, 1, 1, 0.1f, 0.1f},
                                             {0.1f, 0.1f, 0.1f, 1, 1, 1}};
            for (int k = 0; k < SEPA_CFL_SLOTS; ++k) {
                if (!slotOn(p.cflMask[k], p.cflActive[k], p.cflIntensity[k]))
                    continue;
                // Splits the hue circle into six sectors and mixes the two neighbouring columns of
                // kTab. Slot 1 with hue 30 lies halfway through sector 0, with u = 2.2: red is 2.2
                // - 0.6 = 1.6, green 0.55 x 2.2 - 0.6 = 0.61 and blue 0.1 x 2.2 - 0.6 = -0.38.
                const float pp = kHue[k] / 360.0f * 6.0f;
                const int sec = int(pp) % 6;
                const float f = pp - std::floor(pp), u = 4.0f * kStrength[k];
                float wgt[3];
                for (int c = 0; c < 3; ++c)
                    wgt[c] = ((1.0f - f) * kTab[c][sec] + f * kTab[c][(sec + 1) % 6]) * u + (1.0f - u) * 0.5f;
                j.wr = wgt[0];
                j.wg = wgt[1];
                j.wb = wgt[2];
                j.mask = p.cflMask[k];
                j.e = int(p.cflIntensity[k] * 16384.0f);
                runStep(colorFilterWorker, j, j.y0, j.y1);
            }
        }
        if (flags & 1) {
            // Entries are EStep values; 7 and 14 are absent because they ran at the start.
            // Sharpening is last, so that it measures local contrast on the otherwise finished
            // pixels.
            static const int kOrder[13] = {0, 12, 13, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6};
            for (int s : kOrder)
                standard(s);
        }
    }
    // Puts back the pixels between the widened region and the brush area, which were rendered just
    // to give the inner pixels correct surroundings.
    if (keep) {
        for (int y = ey0; y < ey1; ++y) {
            const std::uint16_t *k = keep + std::int64_t(y - ey0) * (ex1 - ex0) * 3;
            std::uint16_t *row = p.target + std::int64_t(y) * p.width * 3;
            for (int x = ex0; x < ex1; ++x)
                if (y < iy0 || y >= iy1 || x < ix0 || x >= ix1)
                    std::memcpy(row + std::int64_t(x) * 3, k + std::int64_t(x - ex0) * 3, 6);
        }
        std::free(keep);
    }
    std::free(colMap);
    std::free(rowMap);
    std::free(scratch);
    if (verbose)
        std::printf("%6.2f ms - MP_UI_CalcSPEffects Full \r\n", MP_getElapsedMs(start));
    return 0;
}
