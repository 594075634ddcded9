#include "engine/curves/MP_colorspace.h"

#include "engine/shared/MP_operatorhelpers.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/curves/MP_curvesstate.h"

#include <cstddef>
#include <cstdint>

namespace {
namespace mpcolorspace {

// Sums are formed in 64 bits: a row whose coefficients add up to more than
// about 8 would overflow 32 bits, and a wrapped sum would come out as a
// wrong colour instead of a clamped one. Within 32 bits both agree.
inline unsigned short clamp16(std::int64_t v)
{
    return v < 0 ? 0 : v > 65535 ? 65535 : (unsigned short)v;
}

} // namespace mpcolorspace
} // namespace

int MP_colorSpaceCoefficient(float c)
{
    constexpr float kLimit = 1048576.0f; // 2^20: ample for any colour matrix
    if (!(c == c))
        return 0;
    const float scaled = c * 1024.0f;
    if (scaled >= kLimit)
        return 1048576;
    if (scaled <= -kLimit)
        return -1048576;
    return int(scaled); // towards zero
}

void MP_MT_CalcColorSpaceConversion(TaskFuncParams job)
{
    using mpcolorspace::clamp16;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    std::int64_t a[9], b[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = MP_colorSpaceCoefficient(params->p[3][i]);
        b[i] = MP_colorSpaceCoefficient(params->p[4][i]);
    }
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    const unsigned short *sp = st.source + first * 3;
    unsigned short *out = st.destination + first * 3;
    for (std::size_t i = first; i < end; ++i, sp += 3, out += 3) {
        const std::int64_t r = sp[0], g = sp[1], bl = sp[2];
        // >> on a negative value rounds towards minus infinity (arithmetic
        // shift, as C++20 defines it).
        const std::int64_t X = (a[0] * r + a[1] * g + a[2] * bl) >> 8;
        const std::int64_t Y = (a[3] * r + a[4] * g + a[5] * bl) >> 8;
        const std::int64_t Z = (a[6] * r + a[7] * g + a[8] * bl) >> 8;
        out[0] = clamp16((b[0] * X + b[1] * Y + b[2] * Z) >> 12);
        out[1] = clamp16((b[3] * X + b[4] * Y + b[5] * Z) >> 12);
        out[2] = clamp16((b[6] * X + b[7] * Y + b[8] * Z) >> 12);
    }
}

int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                     MP_Params *params)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    MP_CurvesState &st = MP_curvesState;
    MP_setBandFrame(st, width, height, src, dst);
    mp_nbh::runPassSchedule(&MP_MT_CalcColorSpaceConversion, MP_curvesState, params, height, false);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_colorspace()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorSpaceConversion", .place = 220, .run = MP_calcPixelColorSpaceConversion,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloFixed(0), .openCL = MP_OpenCLBody::Unguarded},
    };
    return kOperators;
}
