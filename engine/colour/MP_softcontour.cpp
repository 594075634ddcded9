/*
 * Brightens or darkens pixels by a gain taken from a blurred helper plane of shorts, which holds
 * local contour signs, the halved colour channels or a frame of border values. The three operators
 * share one path: start obtains the memory and copies the source into the destination, the plane
 * is filled and blurred, and mainPass applies the gain in place, weighted by the mask table. The
 * plane has to be complete before mainPass runs, since that pass overwrites the image it was made
 * from. Settings travel through the global g_soft, and the sign of the strength is expressed by
 * mirroring the plane values.
 */
#include "engine/colour/MP_softcontour.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_colourops.h"
#include "engine/colour/MP_softframe.h"

#include <cmath>
#include <cstdlib>

namespace {
namespace mpsoftcontour {

using namespace mp_colour;

// Chosen at compile time: it sets the luminance weights and whether the channels have a plane each
// (RGB) or share one.
enum class Kind { Contour, RGB, Border };

// --- planes ---------------------------------------------------------------------------------

inline int quarterSum(const unsigned short *p) { return (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2; }

// Compares a pixel's weighted brightness with its neighbours in a 7 x 7 window and keeps just the
// sign of the mean difference: brighter gives 32767, darker 1, equal 16384. Inverted, these become
// 0, 32766 and 16383, that is 32767 minus the value.
void contourPlaneTask(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    const int w = st.width, h = st.height;
    for (int y = job.ystart; y < job.yend; ++y) {
        // The window is cut off at the picture's edges, so a corner pixel of a large picture has
        // 15 neighbours instead of 48.
        const int y0 = MP_max(y - 3, 0), y1 = MP_min(y + 3, h - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = MP_max(x - 3, 0), x1 = MP_min(x + 3, w - 1);
            const int qc = quarterSum(st.input + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3);
            std::int64_t sum = 0;
            int count = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx) {
                    if (yy == y && xx == x)
                        continue;
                    sum += qc - quarterSum(st.input + (std::size_t(yy) * std::size_t(w) + std::size_t(xx)) * 3);
                    ++count;
                }
            // Integer division drops the fraction towards zero: a sum of 30 or -30 over 48
            // neighbours counts as no difference, which keeps faint noise at the middle value. A
            // picture of one pixel has no neighbours and gets 0 as well.
            const std::int64_t mean = count > 0 ? sum / count : 0;
            const int g = mean > 0 ? 16383 : (mean < 0 ? -16383 : 0);
            st.plane[std::size_t(y) * std::size_t(w) + std::size_t(x)] = short(st.invert ? 16383 - g : 16384 + g);
        }
    }
}

void channelPlaneTask(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    const std::size_t n = std::size_t(st.width) * std::size_t(st.height);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    for (std::size_t i = first; i < end; ++i)
        for (int c = 0; c < 3; ++c) {
            const int X = st.input[i * 3 + c];
            // Halving brings 0..65535 into the positive range of a short. A code of 40000 is
            // stored as 20000, or inverted as 12767; the planes of the three channels lie one
            // after another, n values apart.
            st.plane[c * n + i] = short(st.invert ? 32767 - X / 2 : X >> 1);
        }
}

struct Border {
    short left, right, top, bottom;
};

// Sets the outermost pixels to the border values and the inside to the middle value, so that the
// blur that follows spreads the border inwards. The first and last rows are filled whole and
// therefore own the corners; in a picture of one row the top value wins.
void fillBorderPlane(const SoftState &st, const Border &b)
{
    const int w = st.width, h = st.height;
    for (int y = 0; y < h; ++y) {
        short *row = st.plane + std::size_t(y) * std::size_t(w);
        if (y == 0 || y == h - 1) {
            const short v = y == 0 ? b.top : b.bottom;
            for (int x = 0; x < w; ++x)
                row[x] = v;
            continue;
        }
        for (int x = 1; x < w - 1; ++x)
            row[x] = 16384;
        row[0] = b.left;
        // Written after the left value, so in a picture one pixel wide the right value remains.
        row[w - 1] = b.right;
    }
}

// --- main pass ------------------------------------------------------------------------------

template <Kind K>
inline float maskLuminance(const MP_float3 &O)
{
    // The weights differ on purpose of the result, not by rounding: white gives 0.9999 for RGB and
    // 0.99999 for Border, which read mask entries 65528 and 65534. Merging the two would change
    // the output.
    if (K == Kind::Contour)
        return (O.x + 2.0f * O.y + O.z) * 0.25f;
    if (K == Kind::RGB)
        return (O.x + O.y + O.z) * 0.3333f;
    return (O.x + O.y + O.z) * 0.33333f;
}

template <Kind K, bool Full>
void worker(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    const int w = st.width;
    const std::size_t n = std::size_t(w) * std::size_t(st.height);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            unsigned short *px = st.output + at * 3;
            const MP_float3 O = readPixel01(px);
            float v = 1.0f;
            // A pixel refused by the geometry needs no store, since the output already holds the
            // copied source.
            if (Full && !softGeometry(st, x, y, O, px, v))
                continue;
            const float L = maskLuminance<K>(O);
            // J is the mask weight: 0 keeps the pixel, 1 takes the full gain.
            const float J = g_maskTable[tableIndex(L)];
            MP_float3 E;
            if (K == Kind::RGB) {
                const float X[3] = {O.x, O.y, O.z};
                float e[3];
                for (int c = 0; c < 3; ++c) {
                    // Each channel takes its gain from its own value and its own plane, so the hue
                    // can shift.
                    const float k = softOverlayGain(X[c], float(st.plane[c * n + at]) * kInv32767, st.s);
                    e[c] = (1.0f - J) * X[c] + J * MP_minf(k * X[c], 1.0f);
                }
                E = {e[0], e[1], e[2]};
            } else {
                // One gain from the luminance serves all three channels, which keeps their ratios
                // as long as none reaches the limit of 1.
                const float k = softOverlayGain(L, float(st.plane[at]) * kInv32767, st.s);
                if (!Full && K == Kind::Border) {
                    // Mixes the gain first and limits afterwards, on the 16-bit codes. For a value
                    // of 0.8 with k = 2 and J = 0.5 this gives 1.2, held to full scale, whereas
                    // the general form below limits first and gives 0.9.
                    const float F = J * k + (1.0f - J);
                    for (int c = 0; c < 3; ++c)
                        px[c] = code16(MP_minf(F * float(px[c]), 65535.0f));
                    continue;
                }
                E = {(1.0f - J) * O.x + J * MP_minf(k * O.x, 1.0f), (1.0f - J) * O.y + J * MP_minf(k * O.y, 1.0f),
                     (1.0f - J) * O.z + J * MP_minf(k * O.z, 1.0f)};
            }
            if (Full)
                layerStore(st, O, E, v, px);
            else
                storePixel01(px, E);
        }
}

template <Kind K>
void mainPass(SoftState &st)
{
    const bool full = softNeedsFullWorker(st);
    runChunks(full ? worker<K, true> : worker<K, false>, &st, st.params, st.width, st.height, 64, true, 8);
}

// Common start: plane memory (own or scratch), geometry, table pass, the
// image into the destination. Null when the memory is missing.
short *start(SoftState &st, int width, int height, const unsigned short *src, unsigned short *dst,
             MP_Params *params, std::int64_t planeValues, bool scratch, int maskRow, int layerRow, int geometryRow)
{
    short *plane = static_cast<short *>(scratch ? MP_getScratchBuffer(planeValues * 2) : MP_malloc(planeValues * 2));
    if (!plane)
        return nullptr;
    // Both steps that can fail come before the copy into dst, so a null result leaves the
    // destination unchanged. A scratch plane is not freed, here or by the caller.
    if (prepareGeometry(width, height, geometryRow, params) != 0) {
        if (!scratch)
            std::free(plane);
        return nullptr;
    }
    // Clears what an earlier call left in the state, so callers must set c, s and invert after
    // start returns.
    st = SoftState{};
    softReadRows(st, params, width, height, maskRow, layerRow, geometryRow);
    st.plane = plane;
    sourceIntoDestination(width, height, src, dst);
    st.input = dst;
    st.output = dst;
    softMaskTablePass(st, threadCount());
    return plane;
}

} // namespace mpsoftcontour
} // namespace

int MP_calcPixelSoftContour(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mpsoftcontour;
    if (!dst || !params)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    const float f = 0.05f * MP_paramValue(params, 0, 0) + 0.05f;
    // A slider of 0.5 gives strength 0; 0.25 gives c = -1.5, hence s = 1.5 with an inverted plane.
    const float c = 6.0f * MP_paramValue(params, 1, 0) - 3.0f;
    SoftState &st = g_soft;
    short *plane = start(st, width, height, src, dst, params, std::int64_t(width) * height, false, 2, 3, 4);
    if (!plane)
        return -1;
    st.c = c;
    st.s = std::fabs(c);
    st.invert = c < 0.0f;
    runChunks(contourPlaneTask, &st, params, width, height, 64, false, 1);
    softBlurPlane(st, f, 2, nullptr);
    mainPass<Kind::Contour>(st);
    std::free(plane);
    // The state is global and outlives the call, so it must not keep the freed pointer.
    st.plane = nullptr;
    return 0;
}

int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    using namespace mpsoftcontour;
    if (!dst || !params)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    const float f = 0.025f * MP_paramValue(params, 0, 0) + 0.005f;
    const float c = 2.0f * MP_paramValue(params, 1, 0);
    const std::int64_t n = std::int64_t(width) * height;
    SoftState &st = g_soft;
    short *plane = start(st, width, height, src, dst, params, n * 3, false, 2, 3, 4);
    if (!plane)
        return -1;
    st.c = c;
    st.s = std::fabs(c);
    st.invert = c < 0.0f;
    runChunks(channelPlaneTask, &st, params, width, height, 64, false, 1);
    for (int ch = 0; ch < 3; ++ch) {
        // The blur works on st.plane, so the pointer is moved to one channel's plane at a time.
        st.plane = plane + ch * n;
        softBlurPlane(st, f, 2, nullptr);
    }
    // The main pass finds channel c at c x n from st.plane; left on the third plane, it would read
    // past the end of the memory.
    st.plane = plane;
    mainPass<Kind::RGB>(st);
    std::free(plane);
    st.plane = nullptr;
    return 0;
}

int MP_calcPixelSoftBorderlight(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    using namespace mpsoftcontour;
    if (!dst || !params)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    const float f = 0.25f * MP_paramValue(params, 0, 0) + 0.05f;
    const float c = 8.0f * MP_paramValue(params, 1, 0) - 4.0f;
    SoftState &st = g_soft;
    if (!start(st, width, height, src, dst, params, std::int64_t(width) * height, true, 6, 7, 8))
        return -1;
    st.c = c;
    st.s = std::fabs(c);
    st.invert = c < 0.0f;
    // Needs st.invert to be set already. A slider of 0.25 gives 24575, or 8192 when inverted; a
    // higher slider means a lower plane value unless inverted.
    auto border = [&](int row) {
        const short v = short(int((1.0f - MP_paramValue(params, row, 0)) * 32767.0f));
        return st.invert ? short(32767 - v) : v;
    };
    fillBorderPlane(st, Border{border(2), border(3), border(4), border(5)});
    // Always the clamping blur: the border values must not wrap round.
    const int K = softBlurSize(width, height, f);
    MP_MT_BlurShortBufferKernelSize(K, 2, width, height, st.plane, st.plane, 2, 2);
    mainPass<Kind::Border>(st);
    st.plane = nullptr;
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_softcontour()
{
    // The conditions name parameter rows: 1 is the contrast slider and 3 the layer row given to
    // start, so they have to follow if those rows move.
    static constexpr MP_NeutralCondition kSoftRGBContrastOff[] = {MP_neutralNear(1, 0.0f), MP_neutralZero(3)};
    static constexpr MP_NeutralRule kSoftRGBContrastOffRule{20, kSoftRGBContrastOff};
    // Each geometryRow must match the last argument its operator passes to start: 4, 4 and 8.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelSoftContour", .place = 271, .run = MP_calcPixelSoftContour, .halo = MP_haloFixed(0),
         .splineRow = 2, .geometryRow = 4},
        {.name = "MP_calcPixelSoftRGBContrast", .place = 272, .run = MP_calcPixelSoftRGBContrast,
         .halo = MP_haloFixed(0), .splineRow = 2, .geometryRow = 4, .neutral = &kSoftRGBContrastOffRule},
        {.name = "MP_calcPixelSoftBorderlight", .place = 273, .run = MP_calcPixelSoftBorderlight,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .splineRow = 2, .geometryRow = 8},
    };
    return kOperators;
}
