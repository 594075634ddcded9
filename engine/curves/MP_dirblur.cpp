#include "engine/curves/MP_dirblur.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/curves/MP_lensrun.h"
#include "engine/settings/MP_limits.h"
#include "engine/curves/MP_curvesstate.h"
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

namespace {
namespace mpdirblur {

// The segment's sample offsets of the running operator.
std::vector<int> s_offsets;

// Mask and glow of one pixel: source c and blurred a, channels 0..1.
inline MP_float3 glowMix(const MP_float3 &c, const MP_float3 &a, const MP_Params *params)
{
    const float k = MP_curvesState.dirBlur.k;
    const float lum = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
    const float v = MP_diffPowTable[mp_nbh::index16(lum * 65535.0f)];
    auto channel = [&](float cc, float aa) {
        const float g = MP_minf((aa * aa + cc * cc) * 0.707f, 1.0f);
        const float m = (1.0f - k) * aa + k * g;
        return (1.0f - v) * cc + v * m;
    };
    return {channel(c.x, a.x), channel(c.y, a.y), channel(c.z, a.z)};
}

inline MP_float3 segmentMean(int x, int y, const MP_CurvesState &st, const MP_BlurSegment &sg)
{
    int sums[3];
    mp_blurline::segmentSums(x, y, sg, st.width, st.height, st.source, st.panorama != 0, sums);
    const float k = sg.weight * mp_nbh::kInv65535;
    return {float(sums[0]) * k, float(sums[1]) * k, float(sums[2]) * k};
}

#if MP_HAVE_AVX2_TARGET
// The segment sums of sixteen neighbouring pixels whose segments lie inside
// the image: sample j of pixel x + i sits 3 i elements after sample j of
// pixel x, so one run of 48 values holds sample j of all sixteen. The sums
// are integers, the order of their terms does not change them. out[3 i + c]
// is channel c of pixel x + i.
MP_TARGET_AVX2 void sixteenSums(const unsigned short *base, const int *offsets, int n, std::int32_t out[48])
{
    __m256i a[6];
    for (__m256i &v : a)
        v = _mm256_setzero_si256();
    for (int j = 0; j < n; ++j) {
        const __m128i *p = reinterpret_cast<const __m128i *>(base + offsets[j]);
        for (int k = 0; k < 6; ++k)
            a[k] = _mm256_add_epi32(a[k], _mm256_cvtepu16_epi32(_mm_loadu_si128(p + k)));
    }
    for (int k = 0; k < 6; ++k)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 8 * k), a[k]);
}
#endif

// True when the whole segment of (x, y) lies 2 pixels inside the image: the
// test of segmentSums that lets it read through the offsets.
inline bool segmentInside(int x, int y, const MP_BlurSegment &sg, int width, int height)
{
    const float px = float(x) - sg.halfX, py = float(y) - sg.halfY;
    const float ex = px + sg.stepX * float(sg.samples), ey = py + sg.stepY * float(sg.samples);
    return MP_minf(px, ex) >= 2.0f && MP_maxf(px, ex) <= float(width - 3) && MP_minf(py, ey) >= 2.0f &&
           MP_maxf(py, ey) <= float(height - 3);
}

// The channel sums of pixels xb .. xe - 1 of row y into sums (3 a pixel,
// from column xb): sixteen pixels at once where their segments lie inside,
// the others one by one.
void rowSums(int y, int xb, int xe, const MP_CurvesState &st, const MP_BlurSegment &sg, std::int32_t *sums)
{
    const int w = st.width;
    sums -= 3 * xb;
    int x = xb;
#if MP_HAVE_AVX2_TARGET
    // The inside pixels of a row are one run of columns: their tests are
    // monotone in x.
    if (sg.offsets)
        while (x < xe && !segmentInside(x, y, sg, w, st.height)) {
            mp_blurline::segmentSums(x, y, sg, w, st.height, st.source, st.panorama != 0, sums + 3 * x);
            ++x;
        }
    if (sg.offsets)
        for (; x + 16 <= xe && segmentInside(x + 15, y, sg, w, st.height); x += 16)
            sixteenSums(st.source + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3, sg.offsets, sg.samples,
                        sums + 3 * x);
#endif
    for (; x < xe; ++x)
        mp_blurline::segmentSums(x, y, sg, w, st.height, st.source, st.panorama != 0, sums + 3 * x);
}

// Rows of the job, columns xb .. xe - 1 (xe < 0: to the right edge):
// blurred(x, y, element index) mixed by the mask and the glow.
template <class Blurred>
void maskedRows(const TaskFuncParams &job, Blurred &&blurred, int xb = 0, int xe = -1)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &o, float) {
        return glowMix(o, blurred(x, y, mp_lens::pixelAt(x, y, st.width)), params);
    }, {xb, xe});
}

template <class Blurred>
void plainRows(const TaskFuncParams &job, Blurred &&blurred, int xb = 0, int xe = -1)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    mp_lens::storeRows(job, [&](int x, int y, std::size_t at) {
        return mp_lens::clamp01(glowMix(mp_nbh::readPixel(st.source + at), blurred(x, y, at), params));
    }, {xb, xe});
}

// The mask table and the glow: what the three tops prepare alike.
void prepareMix(const MP_Params *params)
{
    mp_nbh::runTableSchedule(&MP_MT_CalcMaskCurveRow2, MP_curvesState, params, mp_nbh::threadCount());
    MP_curvesState.dirBlur.k = MP_paramValue(params, 0, 0);
}

// HorBlur and VerBlur: box blur of src into the scratch buffer, then the mix
// pass into dst.
int lineBlur(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool horizontal)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    unsigned short *scratch = mp_lens::scratchAndGeometry(width, height, 4, params);
    if (!scratch)
        return -1;
    prepareMix(params);
    const mp_lens::Layer layer = mp_lens::readLayer(params, 3);
    const float a = MP_paramValue(params, 1, horizontal ? 0 : 1, -1.0f, 2.0f);
    const float b = MP_paramValue(params, 1, horizontal ? 2 : 3, -1.0f, 2.0f);
    const float side = float(horizontal ? width : height);
    const int r = MP_clamp(mp_nbh::safeTrunc(std::fabs(b * side - a * side) * 0.125f), 0, MP_NBH_KERNEL_MAX);
    if (r > 0) {
        if (horizontal)
            MP_MT_BlurRGB48BufferHorizontal(r, width, height, src, scratch, 6, 6);
        else
            MP_MT_BlurRGB48BufferVertical(r, width, height, src, scratch, 6, 6);
    } else {
        std::memcpy(scratch, src, std::size_t(width) * std::size_t(height) * 6);
    }
    if (mp_lens::stopped())
        return 0; // the blurred copy may be incomplete: dst stays as it was
    MP_CurvesState &st = MP_curvesState;
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    st.blurred = scratch;
    st.geometryRow = 4;
    st.panorama = MP_UI_GetPanoramaMode() ? 1 : 0;
    mp_lens::runRowPass(mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params) ? &MP_MT_CalcLineBlurMasked
                                                                                   : &MP_MT_CalcLineBlurPlain,
                        MP_curvesState, params, height, 1);
    MP_curvesState.blurred = nullptr;
    return 0;
}

} // namespace mpdirblur
} // namespace

namespace mp_blurline {

void segmentSums(int x, int y, const MP_BlurSegment &sg, int width, int height, const unsigned short *src,
                 bool panorama, int sums[3])
{
    int r = 0, g = 0, b = 0;
    float px = float(x) - sg.halfX, py = float(y) - sg.halfY;
    const bool inside = mpdirblur::segmentInside(x, y, sg, width, height);
    const std::size_t w = std::size_t(width);
    if (inside && sg.offsets) {
        const unsigned short *base = src + (std::size_t(y) * w + std::size_t(x)) * 3;
        for (int j = 0; j < sg.samples; ++j) {
            const unsigned short *p = base + sg.offsets[j];
            r += p[0];
            g += p[1];
            b += p[2];
        }
    } else if (inside) {
        for (int j = 0; j < sg.samples; ++j, px += sg.stepX, py += sg.stepY) {
            const unsigned short *p = src + (std::size_t(int(py)) * w + std::size_t(int(px))) * 3;
            r += p[0];
            g += p[1];
            b += p[2];
        }
    } else {
        for (int j = 0; j < sg.samples; ++j, px += sg.stepX, py += sg.stepY) {
            int ix = mp_nbh::safeTrunc(px);
            const int iy = MP_clamp(mp_nbh::safeTrunc(py), 0, height - 1);
            ix = panorama ? mp_nbh::wrapColumn(ix, width) : MP_clamp(ix, 0, width - 1);
            const unsigned short *p = src + (std::size_t(iy) * w + std::size_t(ix)) * 3;
            r += p[0];
            g += p[1];
            b += p[2];
        }
    }
    sums[0] = r;
    sums[1] = g;
    sums[2] = b;
}

void rowSegmentSums(int y, int xb, int xe, const MP_CurvesState &st, const MP_BlurSegment &sg, int *sums)
{
    mpdirblur::rowSums(y, xb, xe, st, sg, sums);
}

MP_BlurSegment storeSegment(int width, int height, const MP_Params *params, int lineRow)
{
    using namespace mpdirblur;
    const MP_BlurSegment sg = MP_calcBlurSegment(width, height, params, lineRow);
    MP_curvesState.blurLine = {sg.halfX, sg.halfY, sg.stepX, sg.stepY, sg.weight, sg.samples};
    s_offsets.resize(std::size_t(sg.samples));
    MP_calcBlurSegmentOffsets(sg, width, s_offsets.data());
    return sg;
}

MP_BlurSegment storedSegment()
{
    using namespace mpdirblur;
    const MP_CurvesState::BlurLine &v = MP_curvesState.blurLine;
    return {v.halfX, v.halfY, v.stepX, v.stepY, v.samples, v.weight, s_offsets.data()};
}

} // namespace mp_blurline

MP_BlurSegment MP_calcBlurSegment(int width, int height, const MP_Params *params, int lineRow)
{
    const float W = float(width), H = float(height);
    const float x1 = MP_paramValue(params, lineRow, 0, -1.0f, 2.0f) * W;
    const float y1 = MP_paramValue(params, lineRow, 1, -1.0f, 2.0f) * H;
    const float x2 = MP_paramValue(params, lineRow, 2, -1.0f, 2.0f) * W;
    const float y2 = MP_paramValue(params, lineRow, 3, -1.0f, 2.0f) * H;
    const float qx = (x2 - x1) / 4.0f, qy = (y2 - y1) / 4.0f;
    const int L0 = mp_nbh::safeTrunc(sqrtf(qx * qx + qy * qy));
    const int s = MP_max(1, mp_nbh::safeTrunc(powf(float(MP_max(L0 - 1000, 0)), 0.125f)));
    const int limit = mp_nbh::safeTrunc(params->previewscalingfactor * 500.0f);
    const int L = MP_max(1, MP_min(L0, limit));
    MP_BlurSegment sg;
    sg.samples = (L + s - 1) / s;
    sg.weight = float(s) / float(L);
    sg.halfX = qx * 0.5f;
    sg.halfY = qy * 0.5f;
    sg.stepX = qx * sg.weight;
    sg.stepY = qy * sg.weight;
    return sg;
}

void MP_calcBlurSegmentOffsets(const MP_BlurSegment &sg, int width, int *offsets)
{
    // Positions relative to the pixel; inside the image the whole part of
    // x + offset is x plus the floor of the offset.
    float ox = -sg.halfX, oy = -sg.halfY;
    for (int j = 0; j < sg.samples; ++j, ox += sg.stepX, oy += sg.stepY)
        offsets[j] = (int(std::floor(oy)) * width + int(std::floor(ox))) * 3;
}

void MP_MT_CalcMaskCurveRow2(TaskFuncParams job)
{
    const mp_lens::TableRange range = mp_lens::tableRange(job);
    mp_nbh::fillCurveFromRow(range.first, range.end, MP_getOneSidedPowTable(), job.params, 2);
}

namespace {

// The directional blur's pass: with the fast paths (AVX2), the sums of a
// row's block of columns are taken first, sixteen pixels at once, and read
// back per pixel. The band is walked block by block, so the source rows that
// a block's segments read (as many as the segment is high) stay in the
// cache from one row to the next. Every pixel is computed once from the
// source, so the order does not change it.
template <bool Masked>
void dirBlurRows(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_BlurSegment sg = mp_blurline::storedSegment();
    const auto mean = [&](int x, int y, std::size_t) { return mpdirblur::segmentMean(x, y, st, sg); };
    if (!(MP_useAvx2())) {
        if (Masked)
            mpdirblur::maskedRows(job, mean);
        else
            mpdirblur::plainRows(job, mean);
        return;
    }
    constexpr int kBlock = 256;
    std::vector<std::int32_t> sums(std::size_t(kBlock) * 3);
    const float k = sg.weight * mp_nbh::kInv65535;
    int xb = 0;
    const auto blockMean = [&](int x, int, std::size_t) {
        const std::int32_t *s = sums.data() + 3 * (x - xb);
        return MP_float3{float(s[0]) * k, float(s[1]) * k, float(s[2]) * k};
    };
    for (; xb < st.width; xb += kBlock) {
        const int xe = MP_min(st.width, xb + kBlock);
        for (int y = job.ystart; y < job.yend; ++y) {
            mpdirblur::rowSums(y, xb, xe, st, sg, sums.data());
            TaskFuncParams row = job;
            row.ystart = y;
            row.yend = y + 1;
            if (Masked)
                mpdirblur::maskedRows(row, blockMean, xb, xe);
            else
                mpdirblur::plainRows(row, blockMean, xb, xe);
        }
    }
}

} // namespace

void MP_MT_CalcDirBlurMasked(TaskFuncParams job) { dirBlurRows<true>(job); }

void MP_MT_CalcDirBlurPlain(TaskFuncParams job) { dirBlurRows<false>(job); }

void MP_MT_CalcLineBlurMasked(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    mpdirblur::maskedRows(job, [&](int, int, std::size_t at) { return mp_nbh::readPixel(st.blurred + at); });
}

void MP_MT_CalcLineBlurPlain(TaskFuncParams job)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    mpdirblur::plainRows(job, [&](int, int, std::size_t at) { return mp_nbh::readPixel(st.blurred + at); });
}

int MP_calcPixelDirBlur(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    using namespace mpdirblur;
    const mp_lens::RunPlan plan{.layerRow = 3, .masked = &MP_MT_CalcDirBlurMasked, .plain = &MP_MT_CalcDirBlurPlain,
                                .rowPass = true, .inScratch = true};
    return mp_lens::runLens(width, height, src, dst, params, plan, [&](MP_CurvesState &st, bool) {
        prepareMix(params);
        mp_blurline::storeSegment(width, height, params, 1);
        st.blurred = nullptr;
        st.panorama = MP_UI_GetPanoramaMode() ? 1 : 0;
    });
}

int MP_calcPixelHorBlur(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    return mpdirblur::lineBlur(width, height, src, dst, params, true);
}

int MP_calcPixelVerBlur(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    return mpdirblur::lineBlur(width, height, src, dst, params, false);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_dirblur()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDirBlur", .place = 209, .run = MP_calcPixelDirBlur, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(500), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelHorBlur", .place = 210, .run = MP_calcPixelHorBlur, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(500), .splineRow = 2, .geometryRow = 4},
        {.name = "MP_calcPixelVerBlur", .place = 211, .run = MP_calcPixelVerBlur, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(500), .splineRow = 2, .geometryRow = 4},
    };
    return kOperators;
}
