// Under water and Mandelbrot: generators that need no neighbourhood.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include <cmath>
#include <cstring>

namespace {
namespace mpgenerators {

using namespace mp_artistic;

// Under water: per row the absorption of red, green and blue grows with the
// depth d = y / height * 0.2 + depth slider, red first.
struct UnderWater {
    // Red starts to fade at d = 0, green at 0.25 and blue at 0.5, all with slope 1.5. Halfway down
    // the picture with the slider at 0.5, d is 0.6 and the absorptions are 0.9, 0.525 and 0.15.
    static void absorption(const ArtState &st, int y, float &aR, float &aG, float &aB)
    {
        const float d = float(y) / float(st.height) * 0.2f + st.underWater.depth;
        aR = MP_clampf(d * 1.5f, 0.0f, 1.0f);
        aG = MP_clampf((d - 0.25f) * 1.5f, 0.0f, 1.0f);
        aB = MP_clampf((d - 0.5f) * 1.5f, 0.0f, 1.0f);
    }
};

void underWaterPlain(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        float aR, aG, aB;
        UnderWater::absorption(st, y, aR, aG, aB);
        // Remaining light as a 14 bit fraction: 16384 keeps the channel, 0 blackens it. An
        // absorption of 0.9 leaves 16384 - 14745 = 1639, which turns 65535 into 6555. The largest
        // product, 65535 * 16384, still fits 32 unsigned bits.
        const unsigned kR = unsigned(16384 - int(aR * 16384.0f));
        const unsigned kG = unsigned(16384 - int(aG * 16384.0f));
        const unsigned kB = unsigned(16384 - int(aB * 16384.0f));
        const std::size_t row = std::size_t(y) * std::size_t(st.width) * 3;
        const unsigned short *sp = st.source + row;
        unsigned short *dp = st.destination + row;
        for (int x = 0; x < st.width; ++x, sp += 3, dp += 3) {
            dp[0] = (unsigned short)((sp[0] * kR) >> 14);
            dp[1] = (unsigned short)((sp[1] * kG) >> 14);
            dp[2] = (unsigned short)((sp[2] * kB) >> 14);
        }
    }
}

// Same integer arithmetic as underWaterPlain, then scaled to 0..1 for the layer worker. Change
// both together, or the effect would look different as soon as a layer is in use.
struct UnderWaterLayer {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &)
    {
        float aR, aG, aB;
        UnderWater::absorption(st, y, aR, aG, aB);
        const unsigned short *sp = st.source + (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
        return {float((sp[0] * unsigned(16384 - int(aR * 16384.0f))) >> 14) * MP_INV65535,
                float((sp[1] * unsigned(16384 - int(aG * 16384.0f))) >> 14) * MP_INV65535,
                float((sp[2] * unsigned(16384 - int(aB * 16384.0f))) >> 14) * MP_INV65535};
    }
};

// Mandelbrot: state a, b, c = drawing colour (already normalised), d = colour
// offset, n = iterations, x0/y0/dx/dy = the plane.
struct Mandelbrot {
    static MP_float3 colour(const ArtState &st, int x, int y)
    {
        const double cr = st.mandelbrot.x0 + double(x) * st.mandelbrot.dx;
        double ci = st.mandelbrot.y0 + double(y) * st.mandelbrot.dy;
        // The row closest to the real axis is put exactly on it, so that zi stays 0 there and
        // rounding in y0 + y * dy cannot push the orbit off the axis.
        if (std::fabs(ci) < st.mandelbrot.dy * 0.5)
            ci = 0.0;
        // sr/si hold an earlier orbit point to compare with. It is renewed after 1, 2, 3, ...
        // further steps, that is at the 1st, 3rd, 6th and 10th point, so longer and longer cycles
        // can be recognised without storing the orbit.
        double zr = 0.0, zi = 0.0, sr = 1.0, si = 1.0;
        int j = 0, period = 1, k = 0;
        bool escaped = false;
        while (k < st.mandelbrot.iterations) {
            // Compares the squared distance with 2 * 2, which saves a root. The test comes before
            // the step, so k counts completed steps; a point that leaves only on the very last
            // step still counts as inside.
            if (zr * zr + zi * zi >= 4.0) {
                escaped = true;
                break;
            }
            const double nzi = 2.0 * zr * zi + ci;
            const double nzr = zr * zr - zi * zi + cr;
            zr = nzr;
            zi = nzi;
            // Must run before the saved point is renewed below, otherwise the orbit would be
            // compared with itself and every point would end as inside.
            if (std::fabs(zr - sr) < 1e-8 && std::fabs(zi - si) < 1e-8)
                break; // on a cycle: inside
            if (++j == period) {
                j = 0;
                sr = zr;
                si = zi;
                ++period;
            }
            ++k;
        }
        if (!escaped)
            return {0.0f, 0.0f, 0.0f};
        // A triangle wave over 512 steps: t rises to 1 and is folded back, so the colour fades to
        // black and returns without a jump. With offset 0.5, k = 128 gives t = 1 and black, while
        // k = 320 gives 1.75, folded to 0.25, and thus 75 % of the colour.
        float t = std::fmod(float(k) * 0.00390625f + st.mandelbrot.colourOffset, 2.0f);
        if (t > 1.0f)
            t = 2.0f - t;
        const float f = 1.0f - t;
        return {f * st.mandelbrot.r, f * st.mandelbrot.g, f * st.mandelbrot.b};
    }
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &) { return colour(st, x, y); }
};

void mandelbrotPlain(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        unsigned short *dp = st.destination + std::size_t(y) * std::size_t(st.width) * 3;
        for (int x = 0; x < st.width; ++x, dp += 3) {
            const MP_float3 c = Mandelbrot::colour(st, x, y);
            storeRGB(dp, c);
        }
    }
}

} // namespace mpgenerators
} // namespace

using namespace mpgenerators;

int MP_calcPixelUnderWater(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    ArtState &st = mp_artistic::familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 1, 2))
        return rc;
    // The row workers get their settings from the shared state alone, so the depth has to be there
    // before runRows starts.
    st.underWater.depth = MP_paramValue(params, 0, 0);
    runRows(needsLayer(st) ? &layerWorker<UnderWaterLayer> : &underWaterPlain, st, 8);
    return 0;
}

int MP_calcPixelMandelbrot(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    ArtState &st = mp_artistic::familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 5, 6))
        return rc;
    // For slider values 0..1 this gives 16..10000 iterations, a zoom of 1..100 and a centre within
    // -2.3..1.0 by -1.3..1.3.
    st.mandelbrot.iterations = int(MP_paramValue(params, 0, 0) * 9984.0f + 16.0f);
    const float zoom = (MP_paramValue(params, 1, 0) * 9900.0f + 100.0f) / 100.0f;
    st.mandelbrot.colourOffset = MP_paramValue(params, 2, 0) * 2.0f;
    const float cr = MP_paramValue(params, 3, 0) * 3.3f - 2.3f;
    const float ci = MP_paramValue(params, 3, 1) * 2.6f - 1.3f;
    // The small addend keeps a black drawing colour from dividing by zero; it comes out as white.
    // After the division the strongest channel is 1: 0.5, 0.7, 0.7 becomes about 0.715, 1, 1, so
    // the picker sets the hue and not the brightness.
    const float r = MP_paramValue(params, 4, 2) + 0.001f;
    const float g = MP_paramValue(params, 4, 3) + 0.001f;
    const float b = MP_paramValue(params, 4, 4) + 0.001f;
    float m = MP_maxf(MP_maxf(r, g), b);
    if (!(m > 0.0f))
        m = 0.001f;
    st.mandelbrot.r = r / m;
    st.mandelbrot.g = g / m;
    st.mandelbrot.b = b / m;
    // At zoom 1 with the centre sliders at 0.5 the real axis spans -2.3..1.0 and the imaginary one
    // -1.3..1.3. Width and height are divided separately, so the section is stretched to the
    // picture's proportions.
    st.mandelbrot.x0 = double(cr - 1.65f / zoom);
    st.mandelbrot.dx = (double(cr + 1.65f / zoom) - st.mandelbrot.x0) / double(width);
    st.mandelbrot.y0 = double(ci - 1.3f / zoom);
    st.mandelbrot.dy = (double(ci + 1.3f / zoom) - st.mandelbrot.y0) / double(height);
    runRows(needsLayer(st) ? &layerWorker<Mandelbrot> : &mandelbrotPlain, st, 1);
    return 0;
}

// Fills the rows that MP_calcPixelMandelbrot reads, so the indices must follow that operator.
// 0.0241 yields 256 iterations, and the zeroed zoom slider means zoom 1. Everything not set here
// stays 0 from the memset.
void MP_mandelbrotPickerParams(MP_Params *block)
{
    std::memset(block, 0, sizeof *block);
    block->p[0][0] = 0.0241f;
    block->p[1][0] = 0.0f;
    block->p[2][0] = 0.25f;
    block->p[3][0] = block->p[3][1] = 0.5f;
    block->p[4][2] = 0.5f;
    block->p[4][3] = block->p[4][4] = 0.7f;
    block->p[5][0] = 0.0f;
    block->p[5][1] = 100.0f;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_generators()
{
    // geometryRow repeats the last argument that each operator passes to begin, 2 and 6; the two
    // places must agree.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelUnderWater", .place = 174, .run = MP_calcPixelUnderWater, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 2},
        {.name = "MP_calcPixelMandelbrot", .place = 186, .run = MP_calcPixelMandelbrot, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 6},
    };
    return kOperators;
}
