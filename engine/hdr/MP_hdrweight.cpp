// HDR weighting operators that weigh each pixel from its own colour alone.
// Every curve is evaluated once per 16-bit level into a table; the pixel
// pass is one table look-up per pixel.
#include "engine/hdr/MP_hdrweight.h"
#include "engine/shared/MP_operatorhelpers.h"

#include "engine/shared/MP_buffers.h"
#include "engine/hdr/MP_hdrweightframe.h"
#include "engine/shared/MP_math.h"

#include <cmath>
#include <cstddef>

namespace {
namespace hdrweightpixel {

using mp_hdrweight::kInv65535;
using mp_hdrweight::kLevels;

// Per-call values, written by the top function before any band starts.
struct State {
    int width = 0;
    int height = 0;
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    unsigned short *table = nullptr; // 65536 weight codes (scratch buffer)
    unsigned short fill = 1;
    bool stream = false; // write the plane past the cache (mp_hdrweight::writeCodes)
    mp_hdrweight::Common c{};
    mp_hdrweight::LumWeights lum{};
};

// One state serves all operators here. begin fills it and the bands only read it, so a call may
// start only after the bands of the previous one have ended.
State s_state;
// Kept as two float tables because the final weight depends on two separate indices, the channel
// differences and the luminance, and so cannot be stored as one code per level.
float s_powB[kLevels];   // (j / 65535)^bp of FastHDRrgrbgb
float s_dayNight[kLevels]; // (1 - |n - (i / 65535)^e|) x W of FastHDRrgrbgb

const State &state(const TaskFuncParams &job) { return *static_cast<const State *>(job.shared); }

void MP_MT_FillWeightRows(TaskFuncParams job)
{
    const State &st = state(job);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    const unsigned short fill = st.fill;
    mp_hdrweight::writeCodes(st.dst, first, end, st.stream, [fill](std::size_t) { return fill; });
}

// ystart and yend are table levels here, not image rows; the same holds for the other table
// builders. With n = 0.5, e = 1 and W = 1, level 0 gives 0.5 x 1 = 0.5, while level 65535 gives
// about 0 whatever n is, because the factor |1 - c| vanishes.
void MP_MT_BuildEntropyWeightTable(TaskFuncParams job)
{
    const State &st = state(job);
    const float n = st.c.n, e = st.c.e, W = st.c.W;
    for (int i = job.ystart; i < job.yend; ++i) {
        const float c = std::pow(float(i) * kInv65535, e);
        st.table[i] = mp_hdrweight::weightCode((1.0f - std::fabs(n - c)) * (std::fabs(1.0f - c) * e * W));
    }
}

void MP_MT_BuildMaxEntropyWeightTable(TaskFuncParams job)
{
    const State &st = state(job);
    const float n = st.c.n, e = st.c.e, W = st.c.W;
    for (int i = job.ystart; i < job.yend; ++i) {
        // The 0.001 keeps the base above 0 at level 0, where the logarithm would otherwise have no
        // finite value. E is 0.5 at t = 0.5, falls to 0 at t = 1 and peaks at about 0.53 near t =
        // 0.37, so middle-dark levels gain most.
        const float t = std::pow((0.999f * float(i) + 0.001f) * kInv65535, e);
        const float E = -t * MP_log2(t);
        st.table[i] = mp_hdrweight::weightCode((1.0f - std::fabs(n - E)) * E * W);
    }
}

void MP_MT_BuildAbsDistWeightTable(TaskFuncParams job)
{
    const State &st = state(job);
    const float n = st.c.n, e = st.c.e, W = st.c.W;
    // For n of 0 or more m is at least 1, so the division is defined and |m - x| falls steadily
    // from black to white. n = 0.5 gives m = 1.25: the last factor is e at level 0 and 0.2 e at
    // level 65535.
    const float m = n * 0.5f + 1.0f;
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        st.table[i] = mp_hdrweight::weightCode((1.0f - std::fabs(n - x)) * W * (std::fabs(m - x) * e / m));
    }
}

void MP_MT_BuildDistanceWeightTable(TaskFuncParams job)
{
    const State &st = state(job);
    const float n = st.c.n, e = st.c.e, W = st.c.W, bp = st.c.bp;
    for (int i = job.ystart; i < job.yend; ++i) {
        const float xe = std::pow(float(i) * kInv65535, e);
        // The inner term is a tent over xe, 0 at both ends and 1 at 0.5. Adding 1 before the
        // logarithm maps 0..1 onto 0..1 again: xe = 0.25 gives log2(1.5) = 0.585, which bp then
        // bends.
        const float c = std::pow(MP_log2(1.0f - std::fabs(0.5f - xe) * 2.0f + 1.0f), bp);
        st.table[i] = mp_hdrweight::weightCode((1.0f - std::fabs(n - c)) * c * W);
    }
}

void MP_MT_BuildRGRBGBTables(TaskFuncParams job)
{
    const State &st = state(job);
    const float n = st.c.n, e = st.c.e, W = st.c.W, bp = st.c.bp;
    for (int i = job.ystart; i < job.yend; ++i) {
        const float x = float(i) * kInv65535;
        s_powB[i] = std::pow(x, bp);
        s_dayNight[i] = (1.0f - std::fabs(n - std::pow(x, e))) * W;
    }
}

// Turns the band's rows into a range of pixel indices over the whole plane, as the other pixel
// passes do. Every pixel reads the finished table, so the whole table must be built before the
// first of these bands starts.
void MP_MT_ApplyLumWeightTable(TaskFuncParams job)
{
    const State &st = state(job);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    const unsigned short *src = st.src;
    const unsigned short *table = st.table;
    const mp_hdrweight::LumWeights lum = st.lum;
    mp_hdrweight::writeCodes(st.dst, first, end, st.stream,
                             [=](std::size_t i) { return table[mp_hdrweight::lumIndex(src + i * 3, lum)]; });
}

void MP_MT_ApplyMaxWeightTable(TaskFuncParams job)
{
    const State &st = state(job);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    const unsigned short *src = st.src;
    const unsigned short *table = st.table;
    mp_hdrweight::writeCodes(st.dst, first, end, st.stream, [=](std::size_t i) {
        const unsigned short *p = src + i * 3;
        // The largest channel is itself a 16-bit level, so the index needs no clamp. A pixel of
        // 1000, 60000, 300 reads table[60000].
        const int m = p[0] > p[1] ? (p[0] > p[2] ? p[0] : p[2]) : (p[1] > p[2] ? p[1] : p[2]);
        return table[m];
    });
}

void MP_MT_RGRBGBWeight(TaskFuncParams job)
{
    const State &st = state(job);
    // 64-bit weights make the products and sums below 64 bits wide, so that large or negative
    // weights reach the clamps instead of overflowing an int.
    const std::int64_t kr = st.lum.r, kg = st.lum.g, kb = st.lum.b;
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    const unsigned short *src = st.src;
    mp_hdrweight::writeCodes(st.dst, first, end, st.stream, [=](std::size_t i) {
        const unsigned short *p = src + i * 3;
        const int R = p[0], G = p[1], B = p[2];
        // Each difference is weighted by the channel that is not part of the pair. A grey pixel
        // has no differences, so d is 0, and with bp above 0 the factor s_powB[0] is 0: greys get
        // the lowest weight code.
        std::int64_t d = (mp_hdrweight::absi(R - G) * kb + mp_hdrweight::absi(R - B) * kg +
                          mp_hdrweight::absi(G - B) * kr) >> 14;
        std::int64_t l = (R * kr + G * kg + B * kb) >> 14;
        // Both indices stay inside the tables whatever the weights are.
        d = d < 0 ? 0 : (d > 65535 ? 65535 : d);
        l = l < 0 ? 0 : (l > 65535 ? 65535 : l);
        // The lower clamp of the weight code also catches a day-night centre
        // outside 0..1, which would otherwise wrap round to a large weight.
        return mp_hdrweight::weightCode(s_powB[d] * s_dayNight[l]);
    });
}

// The state outlives a call, so each call must set anew what its bands read. fill and table are
// not set here; the callers write them afterwards, before they start a band.
void begin(int width, int height, unsigned short *src, unsigned short *dst, const MP_Params *params)
{
    State &st = s_state;
    MP_setBandFrame(st, width, height, src, dst);
    st.stream = mp_hdrweight::streamPlane(width, height);
    st.c = mp_hdrweight::readCommon(params);
    st.lum = mp_hdrweight::lumWeights(params, 16383.0f);
}

// The common run of the table members.
int runTableMember(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                   MP_WorkerFunc build, MP_WorkerFunc apply)
{
    // Both failures return before begin, so neither the state nor the destination is changed by
    // them.
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // One 2-byte code per level, 128 KiB in all. The buffer is borrowed, so no path here frees it.
    auto *table = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(kLevels) * 2));
    if (!table)
        return -1;
    begin(width, height, src, dst, params);
    s_state.table = table;
    // Build and apply are two separate runs, since a pixel in the first row may need any level of
    // the table.
    mp_hdrweight::runTableBands(build, &s_state, params, kLevels);
    mp_hdrweight::runPixelWaves(apply, &s_state, params, width, height);
    return 0;
}

} // namespace hdrweightpixel
} // namespace

int MP_calcPixelHDRaverage(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace hdrweightpixel;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    begin(width, height, src, dst, params);
    // A gain of 1.7 acts like 1, and one below 0 like 0. The pixel colours are not read, though
    // the call check is still given the source.
    s_state.fill = mp_hdrweight::weightCode(MP_clampf(mp_hdrweight::finiteOr(params->p[2][0], 0.0f), 0.0f, 1.0f));
    mp_hdrweight::runPixelWaves(MP_MT_FillWeightRows, &s_state, params, width, height);
    return 0;
}

int MP_calcPixelFastHDRentropy(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    using namespace hdrweightpixel;
    return runTableMember(width, height, src, dst, params, MP_MT_BuildEntropyWeightTable,
                          MP_MT_ApplyLumWeightTable);
}

int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    using namespace hdrweightpixel;
    return runTableMember(width, height, src, dst, params, MP_MT_BuildMaxEntropyWeightTable,
                          MP_MT_ApplyMaxWeightTable);
}

int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    using namespace hdrweightpixel;
    return runTableMember(width, height, src, dst, params, MP_MT_BuildAbsDistWeightTable,
                          MP_MT_ApplyLumWeightTable);
}

// Shares its table builder with MP_calcPixelFastHDRabsdist and differs only in the index: a pixel
// of 60000, 0, 0 is weighed as level 60000 here and by its luminance there. A change to the
// builder alters both operators.
int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    using namespace hdrweightpixel;
    return runTableMember(width, height, src, dst, params, MP_MT_BuildAbsDistWeightTable,
                          MP_MT_ApplyMaxWeightTable);
}

int MP_calcPixelFastHDRdistance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    using namespace hdrweightpixel;
    return runTableMember(width, height, src, dst, params, MP_MT_BuildDistanceWeightTable,
                          MP_MT_ApplyLumWeightTable);
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace hdrweightpixel;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    begin(width, height, src, dst, params);
    // Replaces the weights that begin has just stored, so it must come after it. 16384 is 2^14,
    // the scale that the shifts by 14 in MP_MT_RGRBGBWeight take out again.
    s_state.lum = mp_hdrweight::lumWeights(params, 16384.0f);
    mp_hdrweight::runTableBands(MP_MT_BuildRGRBGBTables, &s_state, params, kLevels);
    mp_hdrweight::runPixelWaves(MP_MT_RGRBGBWeight, &s_state, params, width, height);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_hdrweight()
{
    // Static storage keeps the table alive after the return, whatever the list refers to. The halo
    // is 0 throughout because each weight depends on its own pixel alone; an operator that reads
    // neighbours would need a larger one.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHDRaverage", .place = 295, .run = MP_calcPixelHDRaverage, .halo = MP_haloFixed(0),
         .openCL = MP_OpenCLBody::Unguarded},
        {.name = "MP_calcPixelFastHDRentropy", .place = 296, .run = MP_calcPixelFastHDRentropy,
         .halo = MP_haloFixed(0), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelFastHDRdistance", .place = 297, .run = MP_calcPixelFastHDRdistance,
         .halo = MP_haloFixed(0), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelFastHDRrgrbgb", .place = 298, .run = MP_calcPixelFastHDRrgrbgb, .halo = MP_haloFixed(0),
         .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelFastHDRabsdist", .place = 305, .run = MP_calcPixelFastHDRabsdist,
         .halo = MP_haloFixed(0), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelFastHDRrgbabsdist", .place = 308, .run = MP_calcPixelFastHDRrgbabsdist,
         .halo = MP_haloFixed(0), .openCL = MP_OpenCLBody::HDR},
        {.name = "MP_calcPixelFastHDRmaxentropy", .place = 309, .run = MP_calcPixelFastHDRmaxentropy,
         .halo = MP_haloFixed(0), .openCL = MP_OpenCLBody::HDR},
    };
    return kOperators;
}
