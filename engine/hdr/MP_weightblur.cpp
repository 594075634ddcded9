// Running-sum box blur of weight planes.
#include "engine/hdr/MP_weightblur.h"
#include "engine/shared/MP_operatorhelpers.h"

#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace {
namespace weightblur {

inline int wrap(int c, int n)
{
    c %= n;
    return c < 0 ? c + n : c;
}

inline unsigned short scaled(std::int64_t sum, std::int64_t u) { return (unsigned short)((u * (sum >> 8)) >> 8); }

// One row: out[x] = scaled sum of columns x - r + 1 .. x + r.
void blurRow(const unsigned short *in, unsigned short *out, int width, int r, std::int64_t u, bool panorama)
{
    std::int64_t sum = 0;
    if (panorama) {
        for (int c = -r; c < r; ++c)
            sum += in[wrap(c, width)];
        for (int x = 0; x < width; ++x) {
            sum -= in[wrap(x - r, width)];
            sum += in[wrap(x + r, width)];
            out[x] = scaled(sum, u);
        }
        return;
    }
    sum = std::int64_t(r) * in[0];
    for (int c = 0; c < r; ++c)
        sum += in[c < width ? c : width - 1];
    for (int x = 0; x < width; ++x) {
        sum += in[x + r < width ? x + r : width - 1];
        sum -= in[x - r > 0 ? x - r : 0];
        out[x] = scaled(sum, u);
    }
}

void blurColumns(const unsigned short *in, unsigned short *out, int width, int height, int r, std::int64_t u,
                 std::int64_t *columns)
{
    const std::size_t w = std::size_t(width);
    for (std::size_t x = 0; x < w; ++x)
        columns[x] = std::int64_t(r) * in[x];
    for (int k = 0; k < r; ++k) {
        const unsigned short *row = in + std::size_t(k < height ? k : height - 1) * w;
        for (std::size_t x = 0; x < w; ++x)
            columns[x] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        const unsigned short *add = in + std::size_t(y + r < height ? y + r : height - 1) * w;
        const unsigned short *drop = in + std::size_t(y - r > 0 ? y - r : 0) * w;
        unsigned short *o = out + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            columns[x] += add[x];
            columns[x] -= drop[x];
            o[x] = scaled(columns[x], u);
        }
    }
}

} // namespace weightblur
} // namespace

int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace weightblur;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const float total = params->p[0][0];
    const float count = params->p[1][0];
    // A count or radius that is not a finite number (or does not fit an int)
    // blurs nothing rather than reaching an undefined conversion.
    if (!std::isfinite(total) || !std::isfinite(count) || !(count >= 1.0f) || count >= 2147483520.0f)
        return 0;
    const float perRepeat = total / count;
    if (!(perRepeat >= 1.0f))
        return 0;
    const int repeats = int(count);
    int r = perRepeat >= 2147483520.0f ? 2147483647 : int(perRepeat);

    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::unique_ptr<std::int64_t[]> columns(new (std::nothrow) std::int64_t[std::size_t(width)]);
    std::unique_ptr<unsigned short[]> temp(new (std::nothrow) unsigned short[pixels]);
    if (!columns || !temp)
        return -1;

    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // A row of one pixel still gets its vertical pass: the window is held to
    // at least one pixel each side instead of dividing by zero.
    if (r >= width)
        r = width - 1 > 1 ? width - 1 : 1;
    const std::int64_t u = 65536 / (2 * std::int64_t(r));
    for (int k = 0; k < repeats; ++k) {
        // Each repeat blurs what the one before produced.
        const unsigned short *in = k == 0 ? src : dst;
        for (int y = 0; y < height; ++y)
            blurRow(in + std::size_t(y) * std::size_t(width), temp.get() + std::size_t(y) * std::size_t(width), width,
                    r, u, panorama);
        blurColumns(temp.get(), dst, width, height, r, u, columns.get());
    }
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_weightblur()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHDRlinBlurHorVer", .place = 320, .run = MP_calcPixelHDRlinBlurHorVer,
         .halo = MP_haloRawRadius()},
    };
    return kOperators;
}
