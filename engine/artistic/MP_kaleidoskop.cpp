// Kaleidoscope and abstract painting: one neighbourhood step applied many
// times, alternating between two work images. The kaleidoscope folds the
// picture n times around a centre and stretches its contrast; the abstract
// painting lets every pixel take the colour of its most salient neighbour.
#include "MP_artistic.h"
#include "MP_artisticframe.h"

#include "MP_blur.h"
#include "MP_buffers.h"
#include "MP_dispatch.h"
#include "MP_resample.h"
#include "MP_limits.h"
#include "curves/MP_bwcomposites.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpkaleidoskop {

using namespace mp_artistic;

// Pass state: source = pass source, destination = pass destination,
// a = angle offset, b = twist, c = zoom, d, e = centre.
void kaleidoskopWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const float *S = MP_getSineTable();
    const int w = st.width, h = st.height;
    // Each pass reads slightly nearer to the centre than the zoom alone asks for.
    const float k = 0.9995f / st.c;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = float(x) - st.d, dy = float(y) - st.e;
            const float r = std::sqrt(dx * dx + dy * dy) * k;
            // 10430.378 is 65536 / (2 * pi) and turns radians into steps of the sine table. The
            // twist grows with the radius, so it is 0 at the centre.
            const float phase = (std::atan2(dy, dx) + st.a + r * st.b) * 10430.378f;
            const int i = int(phase);
            // The mask wraps whole turns and also works for negative steps: -1 becomes 65535.
            // Adding 16384, a quarter turn, reads the cosine. Sine and cosine are placed so that
            // the sampled direction lies a quarter turn ahead of the phase; st.a makes up for
            // that.
            const float sx = st.d - r * S[i & 0xFFFF];
            const float sy = st.e + r * S[(i + 16384) & 0xFFFF];
            int s[3];
            MP_sampleTexel16WrapInt(sx, sy, w, h, st.source, &s[0], &s[1], &s[2]);
            const std::size_t at = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            // The brighter of rotated sample and own pixel wins per channel, so the folded copies
            // pile up and a pass never darkens its input.
            for (int c = 0; c < 3; ++c)
                st.destination[at + c] = (unsigned short)MP_clamp(MP_max(s[c], int(st.source[at + c])), 0, 65535);
        }
}

// Steering plane: half the chroma plus half the luminance (plane16).
void pointilizePlaneWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    // The state declares the plane read-only, but it is the operator's own buffer, and this worker
    // is the one that fills it.
    auto *plane = const_cast<unsigned short *>(st.plane16);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            const unsigned short *p = st.source + i * 3;
            const int mx = MP_max(MP_max(int(p[0]), int(p[1])), int(p[2]));
            const int mn = MP_min(MP_min(int(p[0]), int(p[1])), int(p[2]));
            // The weights are 14 bit fractions, so a shift by 15 gives half the luminance. A grey
            // of 40000 with weights adding up to 1 yields 0 + 20000. Three full weights still fit
            // 32 unsigned bits, but the sum may then exceed 16 bits, hence the limit below.
            const unsigned lum =
                (unsigned(st.wr) * p[0] + unsigned(st.wg) * p[1] + unsigned(st.wb) * p[2]) >> 15;
            plane[i] = (unsigned short)MP_min(((mx - mn) >> 1) + int(lum), 65535);
        }
}

// One painting pass: n = c (mixing weight out of 256).
void pointilizeWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const int w = st.width, h = st.height;
    // The two weights always add up to 256, so the shift by 8 keeps the range. With c = 128, an
    // own value of 10000 and a neighbour of 30000 give 20000.
    const unsigned c = unsigned(st.n), cc = 256u - c;
    static const int kOff[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *own = st.source + i * 3;
            unsigned short *out = st.destination + i * 3;
            // Border pixels lack some of the eight neighbours. They still have to be copied,
            // because the destination becomes the source of the next pass.
            if (y == 0 || x == 0 || y == h - 1 || x == w - 1) {
                out[0] = own[0];
                out[1] = own[1];
                out[2] = own[2];
                continue;
            }
            // Only a strictly higher value wins, so flat areas keep their own colour and ties go
            // to the first entry in kOff. The plane stays the same for all passes, so colours
            // creep one pixel per pass towards its local peaks.
            int best = st.plane16[i];
            std::size_t pick = i;
            for (const auto &o : kOff) {
                const std::size_t j = std::size_t(y + o[0]) * std::size_t(w) + std::size_t(x + o[1]);
                if (st.plane16[j] > best) {
                    best = st.plane16[j];
                    pick = j;
                }
            }
            const unsigned short *ch = st.source + pick * 3;
            for (int k = 0; k < 3; ++k)
                out[k] = (unsigned short)((c * own[k] + cc * ch[k]) >> 8);
        }
}

// Share as a 14 bit fraction, 1.0 being 16384; negative values and NaN give 0.
int weight(float share) { return share > 0.0f ? int(MP_minf(share, 1.0f) * 16384.0f) : 0; }

// The finish of both: the effect image laid over the source, or copied.
void finish(int width, int height, unsigned short *src, unsigned short *dst, unsigned short *effect,
            MP_Params *params, int comboRow, int geometryRow)
{
    MP_prepareGeometrySets(width, height, geometryRow, params);
    // With normal mode, full opacity and no geometry the blend would change nothing, so a plain
    // copy is enough.
    const int method = int(MP_paramValue(params, comboRow, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    const float opacity = MP_paramValue(params, comboRow, 1, 0.0f, 100.0f) * 0.01f;
    if (method > 0 || opacity < 1.0f || params->geometry_needed)
        MP_blendEffectLayerWorker(width, height, src, effect, dst, method, opacity, params);
    else
        MP_MT_CopyRGB48(effect, dst, width, height);
}

} // namespace mpkaleidoskop
} // namespace

int MP_calcPixelKaleidoskop(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                            MP_Params *params)
{
    using namespace mpkaleidoskop;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // 3 to 16 folds for slider values 0..1; the extra 0.051 keeps rounding from losing a fold at
    // whole numbers.
    const int n = int(MP_paramValue(params, 0, 0) * 13.0f + 3.05f + 0.001f);
    float psf = params->previewscalingfactor;
    // The twist is divided by this factor, so zero, negative values and NaN are replaced by a
    // small positive one.
    if (!(psf > 0.001f))
        psf = 0.001f;
    // No twist at the middle of the slider. A preview at half size has half the radius in pixels,
    // so doubling the twist per pixel keeps the same angle as in the full picture.
    const float twist = (1.0f - MP_paramValue(params, 1, 0) - 0.5f) * 0.0007f / MP_minf(psf, 1.0f);
    const float zoom = std::pow(MP_paramValue(params, 2, 0), 1.8f) + 1.0f;
    const float contrast = MP_paramValue(params, 3, 0);
    float t = MP_UI_GetFrameTime();
    // Also catches NaN; the picture then appears as at time 0.
    if (!(t > -1.0e6f && t < 1.0e6f))
        t = 0.0f;
    const std::int64_t bytes = std::int64_t(width) * std::int64_t(height) * 6;
    auto *A = static_cast<unsigned short *>(MP_malloc(bytes));
    auto *B = static_cast<unsigned short *>(MP_malloc(bytes));
    auto copy = std::make_unique<MP_Params>();
    // Either allocation may have failed alone. Both are released, which is harmless for a null
    // pointer.
    if (!A || !B) {
        std::free(A);
        std::free(B);
        return -1;
    }
    ArtState &st = familyState();
    // The state is shared by the operators of the family, so values from an earlier call are
    // cleared first.
    st = ArtState{};
    st.width = width;
    st.height = height;
    st.params = params;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    const int T = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    // The table must be complete before the first pass reads it; its 65536 entries match the mask
    // 0xFFFF in the worker.
    MP_runBands(&MP_calcSineTableWorker, job, 65536, T);
    // At time 0 this is minus a quarter turn minus 1/n turn. The quarter cancels the one built
    // into the worker, so each pass turns by 1/n: for n = 6, -150 degrees here plus 90 there make
    // -60. Frame time adds further rotation.
    st.a = (1.0f - (0.5f / float(n) * 2.0f + 0.5f) - 0.75f) * 2.0f * 3.1415927f + t * 0.37f;
    st.b = twist;
    st.c = zoom;
    st.d = float(width) * MP_paramValue(params, 4, 0);
    st.e = float(height) * MP_paramValue(params, 4, 1);
    unsigned short *last = B;
    for (int j = 0; j < n; ++j) {
        // The passes go src to B, B to A, A to B and so on. Source and destination always differ,
        // which the worker needs because it samples far from the pixel it writes, and src itself
        // is never written.
        st.source = j == 0 ? src : (j % 2 == 1 ? B : A);
        st.destination = j % 2 == 1 ? A : B;
        last = st.destination;
        runRows(&kaleidoskopWorker, st, 0);
        MP_reportOperatorProgress(float(j + 1) * 0.8f / float(n));
    }
    // Contrast stretch between the weighted black and white points.
    std::memcpy(copy.get(), params, sizeof(MP_Params));
    // The stretch gets its settings through a private copy, so the caller's parameters, which
    // finish still needs, remain as they were.
    copy->p[0][0] = contrast * 0.99f + 0.01f;
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f;
    std::memset(copy->p[2], 0, sizeof(copy->p[2]));
    // The result always ends up in A. After an odd n the input is B; after an even n it is A
    // itself, and the stretch works in place.
    MP_calcPixelWeighedBW(width, height, last, A, srcBpp, dstBpp, copy.get());
    MP_reportOperatorProgress(0.9f);
    finish(width, height, src, dst, A, params, 5, 6);
    MP_reportOperatorProgress(1.0f);
    std::free(A);
    std::free(B);
    return 0;
}

int MP_calcPixelPointilize(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpkaleidoskop;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    float psf = params->previewscalingfactor;
    if (!(psf >= 0.0f))
        psf = 0.0f;
    psf = MP_minf(psf, 1.0f);
    // The number of passes shrinks with the preview area: the full slider gives 50 passes at full
    // size and int(12.25 + 1) = 13 at half size. There is always at least one, so the buffer
    // handed to finish has been written.
    const int N = int(psf * psf * (MP_paramValue(params, 0, 0) * 49.0f) + 1.0f);
    // At most 0.98, so even the highest setting takes 6 of 256 parts from the chosen neighbour.
    const float s = std::pow(MP_paramValue(params, 1, 0), 0.9f) * 0.98f;
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    auto *A = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    auto *B = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    if (!plane || !A || !B) {
        std::free(plane);
        std::free(A);
        std::free(B);
        return -1;
    }
    ArtState &st = familyState();
    st = ArtState{};
    st.width = width;
    st.height = height;
    st.params = params;
    st.source = src;
    st.plane16 = plane;
    st.wr = weight(params->lumr);
    st.wg = weight(params->lumg);
    st.wb = weight(params->lumb);
    st.n = int(s * 256.0f);
    // Order matters: the plane is computed from the untouched source, then smoothed in place so
    // that single noisy pixels steer less, and only then read by the passes.
    runRows(&pointilizePlaneWorker, st, 0);
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, plane, plane, 2, 2);
    unsigned short *last = B;
    for (int i = 0; i < N; ++i) {
        // Same alternation as in the kaleidoscope. One pass ends in B and two in A, so last has to
        // be tracked and passed on.
        st.source = i == 0 ? src : (i % 2 == 1 ? B : A);
        st.destination = i % 2 == 1 ? A : B;
        last = st.destination;
        runRows(&pointilizeWorker, st, 0);
        if (i % 8 == 0)
            MP_reportOperatorProgress(float(i + 1) * 0.9f / float(N));
    }
    finish(width, height, src, dst, last, params, 2, 3);
    MP_reportOperatorProgress(1.0f);
    std::free(plane);
    std::free(A);
    std::free(B);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_kaleidoskop()
{
    // geometryRow must equal the row that each operator hands to finish, 6 and 3.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelKaleidoskop", .run = MP_calcPixelKaleidoskop, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 6},
        {.name = "MP_calcPixelPointilize", .run = MP_calcPixelPointilize, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 3},
    };
    return kOperators;
}
