// Cubes: the picture rebuilt from isometric cube pictures of texture slot 3
// on a staggered grid, each cube coloured by its cell's mean colour (or by
// the pixels themselves as "Transparenz" rises), mixed back over the source
// through a luminance masking curve.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_buffers.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cstring>

namespace {
namespace mpcubify {

using namespace mp_artistic;

constexpr int kCubeSlot = 3;

// State: source, destination, plane16 = the cube image.
inline MP_float3 cubeMix(const ArtState &st, std::size_t at)
{
    // The source pixel's brightness picks the weight m from MP_curveTable: m = 1 shows the cube
    // image, m = 0 the source. The table must therefore be filled before any row worker runs.
    const unsigned short *s = st.source + at * 3;
    const unsigned short *q = st.plane16 + at * 3;
    const float m = MP_curveTable[MP_clamp(int((float(s[0]) + float(s[1]) + float(s[2])) * 0.33333f), 0, 65535)];
    return {MP_minf((float(q[0]) * m + (1.0f - m) * float(s[0])) * MP_INV65535, 1.0f),
            MP_minf((float(q[1]) * m + (1.0f - m) * float(s[1])) * MP_INV65535, 1.0f),
            MP_minf((float(q[2]) * m + (1.0f - m) * float(s[2])) * MP_INV65535, 1.0f)};
}

struct Cube {
    // Needs only the pixel position; the colour handed in as the last argument is ignored.
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &)
    {
        return cubeMix(st, std::size_t(y) * std::size_t(st.width) + std::size_t(x));
    }
};

// Path without a layer: each pixel is read completely before it is written, and no neighbour is
// looked at, so source and destination may be the same picture.
void cubePlain(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
            const MP_float3 c = cubeMix(st, at);
            unsigned short *d = st.destination + at * 3;
            storeRGB(d, c);
        }
}

} // namespace mpcubify
} // namespace

int MP_calcPixelCubify(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    using namespace mpcubify;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // For slider values 0..1, S runs 1..8 and b 0..8. o is half a cell, t the whole cell and v the
    // row step. S = 3 and b = 2 give o = 9, t = 18, v = 15, so neighbouring cube rows overlap by S
    // = 3 pixels.
    const int S = int(MP_paramValue(params, 0, 0) * 7.0f + 1.0f);
    const int b = int(MP_paramValue(params, 2, 0) * 8.0f + 0.05f);
    const int o = b + 2 * S + 1;
    const int t = 2 * o;
    const int v = t - S;
    // The cube of size S lies in rows (S - 1) x 64 .. + 2o - 1, columns 0 .. 2o - 1.
    int tw = 0;
    // With S = 3 and t = 18 the cube picture is read from texture rows 128..145, hence the size of
    // t by (S - 1) * 64 + t asked for here.
    const unsigned short *tex = textureRGB48(kCubeSlot, t, (S - 1) * 64 + t, &tw, nullptr);
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *cube = tex ? static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6)) : nullptr;
    if (!tex || !cube)
        return -1;
    ArtState &st = familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 4, 5))
        return rc;
    fillTable(&MP_calcCurveTableWorker, st);
    // Pixels that no cube covers are never written below, so they must start as black rather than
    // as old scratch content.
    std::memset(cube, 0, std::size_t(pixels) * 6);
    const float e = MP_paramValue(params, 1, 0);
    const std::size_t w = std::size_t(width);
    int q = 0;
    // Rows are drawn top to bottom and a later one overwrites the overlap. q flips between 0 and 1
    // and moves every second row by half a cell. Starting and ending outside the picture gives the
    // borders their cut-off cubes.
    for (int cy = -t; cy < height + t; cy += v, q ^= 1) {
        for (int D = q * o - t; D < width + o * (q + 2); D += t) {
            const int y0 = MP_max(cy - o, 0), y1 = MP_min(cy + o, height);
            const int x0 = MP_max(D - o, 0), x1 = MP_min(D + o, width);
            if (y0 >= y1 || x0 >= x1)
                continue;
            // Valid only inside the clipped cell, where both offsets stay within 0 .. 2o - 1.
            auto texel = [&](int x, int y) {
                return tex + (std::size_t(y - cy + o + (S - 1) * 64) * std::size_t(tw) + std::size_t(x - D + o)) * 3;
            };
            long long sum[3] = {0, 0, 0};
            long long count = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // A red value of 0 marks texture outside the cube. Both passes must apply the
                    // same test, so that the mean covers exactly the pixels that get painted.
                    if (texel(x, y)[0] == 0)
                        continue;
                    const unsigned short *s = src + (std::size_t(y) * w + std::size_t(x)) * 3;
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                    ++count;
                }
            // A clipped cell may contain no cube pixel at all; count is then 0 and the division
            // has to be avoided.
            const long long cell[3] = {count ? sum[0] / count : 0, count ? sum[1] / count : 0,
                                       count ? sum[2] / count : 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const unsigned short *tx = texel(x, y);
                    if (tx[0] == 0)
                        continue;
                    const std::size_t at = (std::size_t(y) * w + std::size_t(x)) * 3;
                    for (int c = 0; c < 3; ++c) {
                        // The factor turns a texture value of 65535 into about 1.5 and 43690 into
                        // about 1.0. A cell mean of 50000 under full white would reach 75000, so
                        // the limit must come before the conversion to 16 bits.
                        const float val =
                            (float(src[at + c]) * e + (1.0f - e) * float(cell[c])) * (float(tx[c]) * 0.000022888533f);
                        cube[at + c] = mp_nbh::code16(MP_minf(65535.0f, val));
                    }
                }
        }
    }
    // Set only once all cubes are drawn, because the row workers read the finished picture;
    // cleared afterwards so that the shared state keeps no pointer into the scratch buffer.
    st.plane16 = cube;
    runRows(needsLayer(st) ? &layerWorker<Cube> : &cubePlain, st, 8);
    st.plane16 = nullptr;
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_cubify()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelCubify", .place = 228, .run = MP_calcPixelCubify, .flags = MP_OP_UNLISTED_OWN_ROWS,
         .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
