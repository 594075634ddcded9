/*
 * Sharpens by moving each pixel away from the mean of samples taken along two crossing lines, one
 * along the local brightness gradient and one at right angles to it. The operator fills a shared
 * record, builds a luminance plane and a blurred copy, and runs gradientWorker over bands of rows.
 * The worker takes the gradient from the blurred plane, the samples from the source image and the
 * noise measure from the unblurred plane. Since a pixel may need samples from other rows, results
 * collect in a scratch buffer and go to dst after the bands have run.
 */
#include "engine/denoise/MP_adaptivesharpen.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/denoise/MP_kernelsharpen.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpadaptivesharpen {

// 1 / 65535, which takes a 16-bit value to 0..1.
constexpr float kInv = 1.5259022e-05f;

// Full adds the geometry mask and the layer blend. The other form ignores both settings, so it
// fits only when neither has an effect.
template <bool Full>
void gradientWorker(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    const MP_Params *params = job.params;
    const int w = st.width, h = st.height, R = st.radius;
    const bool geo = Full && params->geometry_needed != 0;
    const float lr = mp_dn::finiteOr(params->lumr, -4.0f, 4.0f, 0.0f);
    const float lg = mp_dn::finiteOr(params->lumg, -4.0f, 4.0f, 0.0f);
    const float lb = mp_dn::finiteOr(params->lumb, -4.0f, 4.0f, 0.0f);
    const float sigma = st.strength, nu = st.noiseReduction, a = st.artefact, kappa = st.colourCorrection;
    // Radius 13 gives 6 and a 13 x 13 window. Radius 1 would give 0, a window without neighbours
    // and so without a gradient, hence the minimum of 1.
    const int half = MP_max(1, R / 2);
    const unsigned short *S = st.smoothPlane;
    const unsigned short *L = st.lumPlane;
    // Fast form: running sums of the smoothed plane's rows that the band's
    // windows cover, so that a window row's sums of F - value left and right
    // of the centre come from two differences instead of a walk; integer
    // sums, the same whatever their order (the running sums wrap modulo 2^32
    // on very wide rows; a window's difference is still exact).
    const bool prefixed = MP_fastPaths() && job.ystart < job.yend;
    // A band of rows 10 to 19 with half = 3 needs rows 7 to 22, cut to the image.
    const int firstRow = MP_max(0, job.ystart - half);
    const int lastRow = MP_min(h - 1, job.yend - 1 + half);
    // One entry more than the width: p[i] holds the sum of the first i pixels, and p[0] is 0.
    const std::size_t stride = std::size_t(w) + 1;
    std::unique_ptr<unsigned[]> prefix;
    if (prefixed) {
        prefix = std::make_unique_for_overwrite<unsigned[]>(std::size_t(lastRow - firstRow + 1) * stride);
        for (int yy = firstRow; yy <= lastRow; ++yy) {
            const unsigned short *row = S + std::size_t(yy) * std::size_t(w);
            unsigned *p = prefix.get() + std::size_t(yy - firstRow) * stride;
            unsigned sum = 0;
            p[0] = 0;
            for (int xx = 0; xx < w; ++xx)
                p[xx + 1] = sum += row[xx];
        }
    }
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t px = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *sp = st.source + px * 3;
            unsigned short *out = st.result + px * 3;
            const MP_float3 c{float(sp[0]) * kInv, float(sp[1]) * kInv, float(sp[2]) * kInv};
            float G = 1.0f;
            if (geo) {
                G = MP_getGeometryOpacity(x, y, w, h, 7, params);
                // The source value must still be stored, because the result buffer is separate and
                // is passed on as a whole.
                if (G <= 0.0f) {
                    mp_dn::store3(out, c.x, c.y, c.z);
                    continue;
                }
            }
            // Gradient of the smoothed plane over the window cut to the image.
            const int x0 = MP_max(0, x - half), x1 = MP_min(w - 1, x + half);
            const int y0 = MP_max(0, y - half), y1 = MP_min(h - 1, y + half);
            // Sums are of F minus a neighbour, so pixels cut off at the border count as equal to
            // the centre. A flat area then has no gradient at the image edge either, which sums of
            // raw values would not ensure.
            const int F = S[px];
            float gx = 0.0f, gy = 0.0f;
            for (int yy = y0; yy <= y1; ++yy) {
                const unsigned short *row = S + std::size_t(yy) * std::size_t(w);
                int left = 0, right = 0, all = 0;
                if (prefixed) {
                    const unsigned *p = prefix.get() + std::size_t(yy - firstRow) * stride;
                    // For a row 10, 20, 40 with x = 1, half = 1 and F = 20, p is 0, 10, 30, 70.
                    // That gives left = 20 - 10 = 10, right = 20 - 40 = -20 and all = -10, as the
                    // loop below would.
                    left = (x - x0) * F - int(p[x] - p[x0]);
                    right = (x1 - x) * F - int(p[x1 + 1] - p[x + 1]);
                    all = left + right + (F - int(row[x]));
                } else {
                    for (int xx = x0; xx <= x1; ++xx) {
                        const int d = F - int(row[xx]);
                        all += d;
                        if (xx < x)
                            left += d;
                        else if (xx > x)
                            right += d;
                    }
                }
                // gx is positive where the plane brightens to the right, gy where it brightens
                // downwards. The centre's own row adds nothing to gy.
                gx += float(left) - float(right);
                if (yy < y)
                    gy += float(all);
                else if (yy > y)
                    gy -= float(all);
            }
            const float area = float((x1 - x0 + 1) * (y1 - y0 + 1));
            // Dividing by the area keeps a cut window comparable with a full one. Strength counts
            // twice: here it lengthens the lines, and later it multiplies the difference from
            // their mean.
            const float s = 0.0030518044f / area * float(R) * sigma;
            const float vx = s * gx, vy = s * gy;
            const float len = sqrtf(sqrtf((2.0f * vx) * (2.0f * vx) + (2.0f * vy) * (2.0f * vy)));
            // The step count is the square root of the line length: vx = 8, vy = 0 gives length
            // 16, n = 4 and samples at -8, -4, 0, 4 and 8. The comparison sends infinity and NaN
            // to 1000, so neither reaches the int conversion. The cap also bounds the sums: 2002
            // samples of 65535 stay near 131 million.
            const int n = len < 1000.0f ? MP_max(1, int(len)) : 1000;
            int acc[3] = {0, 0, 0};
            float px0 = float(x) - vx, py0 = float(y) - vy;
            const float sx = 2.0f * vx / float(n), sy = 2.0f * vy / float(n);
            for (int i = 0; i <= n; ++i, px0 += sx, py0 += sy)
                MP_sampleTexel16ClipAdd(px0, py0, w, h, st.source, &acc[0], &acc[1], &acc[2]);
            // The second line is the first turned by a right angle, with the same length and step
            // count.
            px0 = float(x) - vy;
            py0 = float(y) + vx;
            for (int i = 0; i <= n; ++i, px0 += sy, py0 -= sx)
                MP_sampleTexel16ClipAdd(px0, py0, w, h, st.source, &acc[0], &acc[1], &acc[2]);
            // Both lines have n + 1 samples. Without a gradient n is 1 and all four samples fall
            // on the pixel itself.
            const float mk = kInv / float(2 * n + 2);
            // With c = 0.5, a mean of 0.45 and sigma = 2, the result is 0.6.
            const MP_float3 u{c.x - (float(acc[0]) * mk - c.x) * sigma, c.y - (float(acc[1]) * mk - c.y) * sigma,
                              c.z - (float(acc[2]) * mk - c.z) * sigma};
            // Noise reduction: the mean absolute luminance difference of the
            // 5 x 5 window decides how much of the sharpening stays.
            const int lc = L[px];
            int V = 0, cnt = 0;
            for (int yy = MP_max(0, y - 2); yy <= MP_min(h - 1, y + 2); ++yy) {
                const unsigned short *row = L + std::size_t(yy) * std::size_t(w);
                for (int xx = MP_max(0, x - 2); xx <= MP_min(w - 1, x + 2); ++xx, ++cnt)
                    V += std::abs(lc - int(row[xx]));
            }
            // cnt is at least 1, as the window includes the pixel itself. A mean difference of 1%
            // of full scale gives act = 0.1, so k is 0.1 for nu = 1 and 0.55 for nu = 0.5. Flat
            // areas therefore keep the least sharpening.
            const float act = sqrtf(float(V) / float(cnt) * kInv);
            const float k = (act - 1.0f) * nu + 1.0f;
            const MP_float3 c1{(1.0f - k) * c.x + k * u.x, (1.0f - k) * c.y + k * u.y, (1.0f - k) * c.z + k * u.z};
            const float dl = fabsf(lr * c1.x + lg * c1.y + lb * c1.z - float(lc) * kInv);
            const float t = 1.0f - dl;
            // The more the luminance has moved, the more of the source returns: a change of 0.2
            // with a = 1 leaves 0.8^3 = 0.512 of the sharpening, while a = 0 leaves all of it.
            const float A = t * t * t * a + (1.0f - a);
            const MP_float3 c2{(1.0f - A) * c.x + A * c1.x, (1.0f - A) * c.y + A * c1.y, (1.0f - A) * c.z + A * c1.z};
            const float len2 = c.x * c.x + c.y * c.y + c.z * c.z;
            // Black has no colour direction, so it takes the grey axis with three equal
            // components.
            MP_float3 nd{0.57734996f, 0.57734996f, 0.57734996f};
            if (len2 > 0.0f) {
                const float il = 1.0f / sqrtf(len2);
                nd = {c.x * il, c.y * il, c.z * il};
            }
            float Yn = lr * nd.x + lg * nd.y + lb * nd.z;
            // Yn is a divisor below; the negated test also catches NaN.
            if (!(Yn > 0.0f))
                Yn = 0.001f;
            const float Y2 = lr * c2.x + lg * c2.y + lb * c2.z;
            // f x nd has the source's colour direction, and for kappa = 1 the sharpened luminance
            // Y2 as well. Smaller values of kappa mix it with c2.
            const float f = Y2 / Yn * kappa;
            MP_float3 c3{MP_clampf((1.0f - kappa) * c2.x + f * nd.x, 0.0f, 1.0f),
                         MP_clampf((1.0f - kappa) * c2.y + f * nd.y, 0.0f, 1.0f),
                         MP_clampf((1.0f - kappa) * c2.z + f * nd.z, 0.0f, 1.0f)};
            if (Full) {
                MP_blendLayerMethodOpacity(c, c3, st.layerType, st.layerOpacity);
                // The geometry mix comes after the layer blend, so a partly covered pixel fades
                // between the source and the blended result.
                if (G < 1.0f)
                    MP_mixRGB(c, c3, G);
            }
            mp_dn::store3(out, c3.x, c3.y, c3.z);
        }
    }
}

} // namespace mpadaptivesharpen
} // namespace

void MP_MT_GradientSharpenFull(TaskFuncParams job) { mpadaptivesharpen::gradientWorker<true>(job); }
void MP_MT_GradientSharpenFast(TaskFuncParams job) { mpadaptivesharpen::gradientWorker<false>(job); }

int MP_calcPixelGradientSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    using namespace mpadaptivesharpen;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const float psf = mp_dn::finiteOr(params->previewscalingfactor, 0.0f, 1.0f, 1.0f);
    MP_SharpenState &st = MP_sharpenState;
    st = MP_SharpenState{};
    st.width = width;
    st.height = height;
    // A radius row of 0.5 gives 13 at scale 1 and 7 at scale 0.5, so a reduced preview uses a
    // smaller window.
    st.radius = 1 + int(24.0f * MP_paramValue(params, 0, 0) * psf);
    st.strength = 4.0f * sqrtf(MP_paramValue(params, 1, 0));
    st.artefact = MP_paramValue(params, 3, 0);
    st.noiseReduction = MP_paramValue(params, 4, 0);
    st.colourCorrection = MP_paramValue(params, 5, 0);
    mp_dn::readLayer(params, 6, &st.layerType, &st.layerOpacity);
    // Widened before multiplying: 30000 x 20000 pixels at 6 bytes are 3.6 billion, more than a
    // 32-bit int holds.
    const std::int64_t pixels = std::int64_t(width) * height;
    // The frame passes 6 bytes a pixel; the result is RGB48 whatever the
    // argument says.
    std::unique_ptr<unsigned short, MP_FreeDeleter> lum(static_cast<unsigned short *>(MP_malloc(pixels * 2)));
    std::unique_ptr<unsigned short, MP_FreeDeleter> smooth(static_cast<unsigned short *>(MP_malloc(pixels * 2)));
    if (!lum || !smooth)
        return -1;
    auto *result = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    if (!result)
        return -1;
    if (mp_dn::prepareGeometry(width, height, 7, params) != 0)
        return -1;

    MP_DenoiseState &fs = MP_denoiseState;
    fs.width = width;
    fs.source = src;
    fs.luminance = lum.get();
    const int T = mp_dn::threadCount();
    TaskFuncParams job{};
    job.params = params;
    job.shared = &fs;
    MP_runBands(&MP_MT_CalcLuminancePlane, job, height, T);
    fs.luminance = nullptr;
    // The blur works in place on this copy, since the worker also needs the sharp luminance.
    std::memcpy(smooth.get(), lum.get(), std::size_t(pixels) * 2);
    const int p2 = int(MP_paramValue(params, 2, 0) * 100.0f);
    // Width 4000 with a row value of 0.25 gives 4000 x 0.75 x 0.25 = 750; small results are raised
    // to 3.
    const int size = MP_max(3, int(float(width) * 0.75f * float(p2) / 100.0f));
    // Without its temporary the blur leaves the plane unsmoothed.
    MP_MT_BlurUnsignedShortBufferKernelSize(size, 3, width, height, smooth.get(), smooth.get(), 2, 2);

    // The plane pointers enter the shared record only after the last early return, so a failed
    // call leaves none behind.
    st.source = src;
    st.result = result;
    st.lumPlane = lum.get();
    st.smoothPlane = smooth.get();
    job.shared = &st;
    const bool full = st.layerType > 0 || st.layerOpacity < 1.0f || params->geometry_needed != 0;
    // Height 2048 with 8 threads gives 4; heights below 64 rows a thread give 1.
    const int C = MP_max(1, int(float(height) / (64.0f * float(T))));
    MP_runBandWaves(full ? &MP_MT_GradientSharpenFull : &MP_MT_GradientSharpenFast, job, height, T, C, true);
    mp_dn::finishFromResult(width, height, result, dst);
    // Both planes are freed on return, so the shared record must not keep pointers to them.
    st = MP_SharpenState{};
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_adaptivesharpen()
{
    // Row 7 is also the geometry row used by prepareGeometry and by the worker, and the three must
    // agree.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelGradientSharpen", .place = 213, .run = MP_calcPixelGradientSharpen,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloFixed(25), .geometryRow = 7},
    };
    return kOperators;
}
