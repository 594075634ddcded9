#include "MP_radialblur.h"

#include "MP_buffers.h"
#include "MP_dirblur.h"
#include "MP_lensframe.h"
#include "MP_limits.h"
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
namespace mpradial {

enum Slot { kStrength, kHalfX, kHalfY, kStepX, kStepY, kWeight, kAngle };

constexpr float kUnitsPerRadian = 2670136.0f;

// The segment's sample offsets of the running motion-blur reduction.
std::vector<int> s_offsets;

void storeFrame(int width, int height, const unsigned short *src, unsigned short *dst, const mp_lens::Layer &layer,
                int geometryRow)
{
    MP_FamilyState &st = MP_familyState;
    st.width = width;
    st.height = height;
    st.source = src;
    st.destination = dst;
    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.geometryRow = geometryRow;
    st.panorama = MP_UI_GetPanoramaMode() ? 1 : 0;
}

template <class Effect>
void blendRows(const TaskFuncParams &job, Effect &&effect)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < st.width; ++x) {
            const std::size_t at = (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
            const MP_float3 o = mp_nbh::readPixel(st.source + at);
            unsigned short *out = st.destination + at;
            const float t = mp_lens::geometryOpacity(x, y, st, params);
            if (!(t > 0.0f)) {
                mp_nbh::storePixel(out, o);
                continue;
            }
            mp_nbh::blendAndStore(o, effect(x, y, o), t, st.layerMode, st.layerOpacity, out);
        }
    }
}

inline float sharpened(float c, float a)
{
    const int d = MP_min(mp_nbh::safeTrunc(std::fabs(a - c) * 65535.0f), 65535);
    const float p = MP_curveTable[d];
    return c <= a ? c - p : c + p;
}

} // namespace mpradial
} // namespace

int MP_getRadialBlurSampleCount(const MP_Params *params)
{
    if (!params)
        return 0;
    const float scaling = MP_clampf(params->previewscalingfactor != params->previewscalingfactor
                                        ? 0.0f
                                        : params->previewscalingfactor,
                                    0.0f, 1.0f);
    return mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * float(MP_MAX_RB_KERNELSIZE) * scaling);
}

void MP_MT_CalcSineTable(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    float *table = MP_getOneSidedPowTable();
    for (int i = first; i < end; ++i)
        table[i] = sinf(float(i) * mp_nbh::kInv65535 * 2.0f * 3.1415927f);
}

void MP_MT_CalcDirSharpenTables(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    mp_nbh::fillCurveFromRow(first, end, MP_getOneSidedPowTable(), job.params, 2);
    for (int i = first; i < end; ++i)
        MP_curveTable[i] = powf(float(i) * mp_nbh::kInv65535, 0.65f);
}

void MP_MT_CalcDirSharpen(TaskFuncParams job)
{
    using namespace mpradial;
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const float *v = MP_lensState.v;
    const MP_BlurSegment sg{v[kHalfX], v[kHalfY], v[kStepX], v[kStepY], MP_lensState.n[0], v[kWeight],
                            s_offsets.data()};
    const float k = v[kStrength];
    blendRows(job, [&](int x, int y, const MP_float3 &c) {
        int sums[3];
        mp_blurline::segmentSums(x, y, sg, st.width, st.height, st.source, st.panorama != 0, sums);
        const float f = sg.weight * mp_nbh::kInv65535;
        const MP_float3 a{float(sums[0]) * f, float(sums[1]) * f, float(sums[2]) * f};
        const float lum = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
        const float m = MP_diffPowTable[mp_nbh::index16(lum * 65535.0f)];
        auto channel = [&](float cc, float aa) {
            return m * ((1.0f - k) * cc + k * sharpened(cc, aa)) + (1.0f - m) * cc;
        };
        return MP_float3{channel(c.x, a.x), channel(c.y, a.y), channel(c.z, a.z)};
    });
}

void MP_MT_CalcRadialBlur(TaskFuncParams job)
{
    using namespace mpradial;
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const float *sine = MP_getOneSidedPowTable();
    const int n = MP_lensState.n[0];
    const int S = MP_lensState.n[1];
    const int W = st.width, H = st.height;
    const float cx = float(W) * 0.5f, cy = float(H) * 0.5f;
    const float inner = 0.5f * float(MP_min(W - 10, H - 10));
    blendRows(job, [&](int x, int y, const MP_float3 &c) {
        const float dx = float(x) - cx, dy = float(y) - cy;
        const float r = sqrtf(dx * dx + dy * dy);
        const std::int32_t G0 = mp_nbh::safeTrunc((atan2f(dy, dx) - 1.5707964f) * kUnitsPerRadian);
        // n <= 200 samples of at most 65535: 32-bit sums suffice.
        std::int32_t sr = 0, sg = 0, sb = 0;
        int count = 0;
        std::uint32_t G = std::uint32_t(G0);
        if (inner > r) {
            // Every sample lies inside the image: no bounds tests. r is below
            // the image's half side, so the products stay in the int range.
            for (int j = 0; j < n; ++j, G += std::uint32_t(S)) {
                const int i = (std::int32_t(G) >> 8) & 0xFFFF;
                const int col = int(cx - r * sine[i]);
                const int row = int(r * sine[(i + 16384) & 0xFFFF] + cy);
                const unsigned short *p = st.source + (std::size_t(row) * std::size_t(W) + std::size_t(col)) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
            }
            count = n;
        } else {
            for (int j = 0; j < n; ++j, G += std::uint32_t(S)) {
                const int i = (std::int32_t(G) >> 8) & 0xFFFF;
                const int col = mp_nbh::safeTrunc(cx - r * sine[i]);
                const int row = mp_nbh::safeTrunc(r * sine[(i + 16384) & 0xFFFF] + cy);
                if (col < 0 || col >= W || row < 0 || row >= H)
                    continue;
                const unsigned short *p = st.source + (std::size_t(row) * std::size_t(W) + std::size_t(col)) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
                ++count;
            }
        }
        if (count == 0)
            return c;
        const float k = 1.0f / (float(count) * 65535.0f);
        return MP_float3{float(sr) * k, float(sg) * k, float(sb) * k};
    });
}

int MP_calcPixelDirSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpradial;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *scratch =
        static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 6));
    if (!scratch || mp_lens::prepareGeometry(width, height, 4, params) != 0)
        return -1;
    mp_nbh::runTableSchedule(&MP_MT_CalcDirSharpenTables, params, mp_nbh::threadCount());
    const MP_BlurSegment sg = MP_calcBlurSegment(width, height, params, 1);
    float *v = MP_lensState.v;
    v[kStrength] = MP_paramValue(params, 0, 0);
    v[kHalfX] = sg.halfX;
    v[kHalfY] = sg.halfY;
    v[kStepX] = sg.stepX;
    v[kStepY] = sg.stepY;
    v[kWeight] = sg.weight;
    MP_lensState.n[0] = sg.samples;
    s_offsets.resize(std::size_t(sg.samples));
    MP_calcBlurSegmentOffsets(sg, width, s_offsets.data());
    storeFrame(width, height, src, scratch, mp_lens::readLayer(params, 3), 4);
    mp_lens::runPass(&MP_MT_CalcDirSharpen, params, height, 1);
    mp_lens::finishFromScratch(scratch, dst, width, height);
    return 0;
}

int MP_calcPixelRadialBlur(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpradial;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *scratch =
        static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 6));
    if (!scratch || mp_lens::prepareGeometry(width, height, 3, params) != 0)
        return -1;
    mp_nbh::runTableSchedule(&MP_MT_CalcSineTable, params, mp_nbh::threadCount());
    const float A = (1.0f - MP_paramValue(params, 1, 0) - 0.5f) * 2.0f * 3.1415927f;
    MP_lensState.n[0] = MP_getRadialBlurSampleCount(params);
    const float scaling = params->previewscalingfactor;
    MP_lensState.n[1] = scaling > 0.0f ? mp_nbh::safeTrunc((1.0f / scaling) * 0.002f * A * kUnitsPerRadian) : 0;
    storeFrame(width, height, src, scratch, mp_lens::readLayer(params, 2), 3);
    mp_lens::runPass(&MP_MT_CalcRadialBlur, params, height, 1);
    mp_lens::finishFromScratch(scratch, dst, width, height);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_radialblur()
{
    static constexpr MP_NeutralCondition kRadialBlurOff[] = {MP_neutralZero(0), MP_neutralCentre(1), MP_neutralZero(2)};
    static constexpr MP_NeutralRule kRadialBlurOffRule{14, kRadialBlurOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDirSharpen", .run = MP_calcPixelDirSharpen, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(500), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelRadialBlur", .run = MP_calcPixelRadialBlur, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloRadius(200), .geometryRow = 3, .neutral = &kRadialBlurOffRule,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
