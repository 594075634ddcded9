// Colour smoothing: each pixel moves towards the bilateral mean of its
// window, held back by the luminance differences inside it, and only as far
// as the window's mean colour direction lies close to a target colour.
// The sky smoothing runs the same top, tables and masked worker.
#include "engine/neighbourhood/MP_colorsmooth.h"

#include "engine/frames/MP_bilateraltile.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <cstdint>

namespace mp_colorsmooth {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
// Repeated as .geometryRow in the descriptor below; both must name the same row.
constexpr int kGeometryRow = 4;

// The pixel's result from its window sums: the bilateral mean held back by
// the weighted power of the luminance differences, gated by how close the
// direction of the colour sums lies to the target's.
template <GateIndex Gate, bool Masked>
inline void finish(float sw, float sp, float sr, float sg, float sb, const MP_float3 &o, const unsigned short *c,
                   unsigned short *out, float t, const MP_NeighbourhoodState &st, const MP_float3 &target)
{
    // Guards the divisions by sw that follow.
    if (keptWithoutSamples(sw, c, out))
        return;
    // The weighted mean of the power table is the share of the original that is kept. With hb =
    // 0.25, a mean of 0.8 and an original of 0.4, the smoothed value is 0.75 * 0.8 + 0.25 * 0.4 =
    // 0.7.
    const float hb = sp / sw;
    const float f = kInv65535 / sw;
    const MP_float3 sm = {(1.0f - hb) * (sr * f) + hb * o.x, (1.0f - hb) * (sg * f) + hb * o.y,
                          (1.0f - hb) * (sb * f) + hb * o.z};
    // Only the direction matters, so the raw sums serve without division by sw. The 0.001 gives an
    // all-black window a grey direction instead of a zero vector.
    const MP_float3 n = MP_normalizeFloat3(sr + 0.001f, sg + 0.001f, sb + 0.001f);
    const float dev = fabsf(target.x - n.x) + fabsf(target.y - n.y) + fabsf(target.z - n.z);
    // Both forms map a deviation of 0 to 65535 and one of 3 to about 0; they differ in constants
    // and rounding. A deviation of 0.3 gives index 58981, where the gate curve is about 0.08.
    const float position = Gate == GateIndex::Sky ? (3.0f - dev) * 21845.0f : (1.0f - dev * 0.33333f) * 65535.0f;
    // A deviation above 3 makes the position negative, so the index is clamped to the table's
    // first 65536 entries.
    const float g = MP_curveTable[MP_clamp(mp_nbh::safeTrunc(position), 0, 65535)];
    const MP_float3 r = {sm.x * g + (1.0f - g) * o.x, sm.y * g + (1.0f - g) * o.y, sm.z * g + (1.0f - g) * o.z};
    // Only the masked variant uses t and the layer settings; the plain one stores the gated result
    // directly.
    if (Masked)
        mp_nbh::blendAndStore(o, r, t, st.layerMode, st.layerOpacity, out);
    else
        mp_nbh::storePixel(out, r);
}

#if MP_HAVE_AVX2_TARGET
// finish<Gate, false> of eight neighbouring pixels from their group's sums
// (lane i of sum k at acc[8 k + i]), each lane with the scalar operations in
// their order; the per-pixel normalisation, the hue gate index (a value out
// of the int range reads 0 before the clamp) and the truncating store
// included.
template <GateIndex Gate>
MP_TARGET_AVX2 void finishEight(const float *acc, const unsigned short *c, unsigned short *out,
                                const MP_float3 &target)
{
    // Any change to the arithmetic in finish has to be repeated here, in the same order, or plain
    // pixels would differ with the path that computed them.
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps(), full = _mm256_set1_ps(65535.0f);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    // These are aligned loads, so acc must lie on a 32-byte boundary. The groups of eight follow
    // the order weight, power, red, green, blue.
    const __m256 sw = _mm256_load_ps(acc), sp = _mm256_load_ps(acc + 8);
    const __m256 sums[3] = {_mm256_load_ps(acc + 16), _mm256_load_ps(acc + 24), _mm256_load_ps(acc + 32)};
    __m256 ch[3];
    mp_rgb48lanes::channels(c, mp_rgb48lanes::loadMasks(), ch);
    const __m256 scale = _mm256_set1_ps(kInv65535);
    const __m256 o[3] = {_mm256_mul_ps(ch[0], scale), _mm256_mul_ps(ch[1], scale), _mm256_mul_ps(ch[2], scale)};
    // Lanes with no weight still run through the divisions below and may hold infinities or NaN;
    // this mask discards their results at the store.
    const __m256 valid = _mm256_cmp_ps(sw, zero, _CMP_GT_OQ);
    const __m256 hb = _mm256_div_ps(sp, sw);
    const __m256 f = _mm256_div_ps(scale, sw);
    const __m256 keep = _mm256_sub_ps(one, hb);
    __m256 sm[3], a[3];
    for (int k = 0; k < 3; ++k) {
        sm[k] = _mm256_add_ps(_mm256_mul_ps(keep, _mm256_mul_ps(sums[k], f)), _mm256_mul_ps(hb, o[k]));
        a[k] = _mm256_add_ps(sums[k], _mm256_set1_ps(0.001f));
    }
    const __m256 len = _mm256_sqrt_ps(_mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(a[0], a[0]), _mm256_mul_ps(a[1], a[1])), _mm256_mul_ps(a[2], a[2])));
    // A lane whose length is not positive takes 0.57735, the component of the unit grey vector, in
    // place of the quotient.
    const __m256 positive = _mm256_cmp_ps(len, zero, _CMP_GT_OQ);
    const __m256 inv = _mm256_div_ps(one, len);
    const float t[3] = {target.x, target.y, target.z};
    __m256 dev = zero;
    for (int k = 0; k < 3; ++k) {
        const __m256 n = _mm256_blendv_ps(_mm256_set1_ps(0.57735f), _mm256_mul_ps(a[k], inv), positive);
        // Clearing the sign bit gives the absolute value.
        const __m256 d = _mm256_and_ps(_mm256_sub_ps(_mm256_set1_ps(t[k]), n), absMask);
        dev = k == 0 ? d : _mm256_add_ps(dev, d);
    }
    const __m256 position =
        Gate == GateIndex::Sky
            ? _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(3.0f), dev), _mm256_set1_ps(21845.0f))
            : _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(dev, _mm256_set1_ps(0.33333f))), full);
    // The conversion returns the lowest int for NaN or a value outside the int range, and the mask
    // turns that into 0. The bounds are the largest floats below 2^31 in magnitude.
    const __m256 inRange = _mm256_and_ps(_mm256_cmp_ps(position, _mm256_set1_ps(-2147483520.0f), _CMP_GT_OQ),
                                         _mm256_cmp_ps(position, _mm256_set1_ps(2147483520.0f), _CMP_LT_OQ));
    __m256i index = _mm256_and_si256(_mm256_cvttps_epi32(position), _mm256_castps_si256(inRange));
    // Keeps all eight lookups inside the first 65536 entries of the curve.
    index = _mm256_min_epi32(_mm256_max_epi32(index, _mm256_setzero_si256()), _mm256_set1_epi32(65535));
    const __m256 g = mp_bilateraltile::lookup8(MP_curveTable, index);
    const __m256 rest = _mm256_sub_ps(one, g);
    alignas(32) std::int32_t codes[3][8];
    for (int k = 0; k < 3; ++k) {
        const __m256 v = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(sm[k], g), _mm256_mul_ps(rest, o[k])), full);
        // Truncates and sends zero, negative and NaN values to 0; the next blend caps the top. So
        // 123.9 becomes 123, -4 becomes 0 and 70000 becomes 65535.
        __m256i code =
            _mm256_and_si256(_mm256_cvttps_epi32(v), _mm256_castps_si256(_mm256_cmp_ps(v, zero, _CMP_GT_OQ)));
        code = _mm256_blendv_epi8(code, _mm256_set1_epi32(65535),
                                  _mm256_castps_si256(_mm256_cmp_ps(v, full, _CMP_GE_OQ)));
        // A pixel without samples keeps its value.
        code = _mm256_blendv_epi8(_mm256_cvttps_epi32(ch[k]), code, _mm256_castps_si256(valid));
        _mm256_store_si256(reinterpret_cast<__m256i *>(codes[k]), code);
    }
    // Puts the three channel planes back into interleaved pixels. The codes already lie in
    // 0..65535, so the narrowing loses nothing.
    for (int i = 0; i < 8; ++i) {
        out[3 * i] = (unsigned short)codes[0][i];
        out[3 * i + 1] = (unsigned short)codes[1][i];
        out[3 * i + 2] = (unsigned short)codes[2][i];
    }
}
#endif

template <GateIndex Gate, bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    // Normalised once per job with the same 0.001 offset as the window sums, so a black target
    // becomes the grey direction. Both vectors must have unit length for the deviation to measure
    // hue and not brightness.
    const MP_float3 target = MP_normalizeFloat3(st.targetColour[0] + 0.001f, st.targetColour[1] + 0.001f,
                                                st.targetColour[2] + 0.001f);
#if MP_HAVE_AVX2_TARGET
    const MP_Params *params = job.params;
    const int w = st.width;
    // Eight pixels at a time with the sums of the per-pixel walk below.
    auto group = [&](int x, int y, std::size_t at, int n, const std::int32_t *, const float *acc) {
        // Groups shorter than eight and masked rows take the scalar loop, since finishEight always
        // writes eight pixels and knows no opacity.
        if (!Masked && n == 8) {
            finishEight<Gate>(acc, st.source + at * 3, st.destination + at * 3, target);
            return;
        }
        for (int i = 0; i < n; ++i) {
            const unsigned short *c = st.source + (at + std::size_t(i)) * 3;
            unsigned short *out = st.destination + (at + std::size_t(i)) * 3;
            float t = 1.0f;
            const MP_float3 o = mp_nbh::readPixel(c);
            // A pixel the geometry leaves out still has to be written, because destination is a
            // separate buffer from source; it gets its own value back.
            if (Masked && !geometryOpacity(params, x + i, y, w, st.height, kGeometryRow, &t)) {
                mp_nbh::storePixel(out, o);
                continue;
            }
            const mp_bilateraltile::Sums s = mp_bilateraltile::lane(acc, i);
            finish<Gate, Masked>(s.w, s.p, s.r, s.g, s.b, o, c, out, t, st, target);
        }
    };
    // The 0.05 is the constant that the table worker passes to fillDiffInverse, and the two must
    // stay equal for both paths to weigh neighbours alike. When tiledRows returns false, or for a
    // panorama, the walk below does the rows.
    if (!st.panorama && MP_useAvx2() && mp_bilateraltile::tiledRows(job, st, 0.05f, group))
        return;
#endif
    geometryPixels<Masked>(job, kGeometryRow, [&](int x, int y, std::size_t at, const unsigned short *c,
                                                  unsigned short *out, float t) {
        const int L0 = st.luminance[at];
        // Both bases are shifted so that a neighbour's luminance is the index. With L0 = 40000 and
        // L1 = 41000 the entry is 66536, 1000 above the centre at 65536.
        const float *inverse = MP_diffInvTable + 65536 - L0;
        const float *power = MP_diffPowTable + 65536 - L0;
        float sw = 0.0f, sp = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
            const unsigned short *n = st.source + idx * 3;
            const int L1 = st.luminance[idx];
            // Closeness in luminance times closeness in space. The kernel table is centred at
            // MP_NBH_KERNEL_MAX, so negative offsets stay valid, and dy selects its row.
            const float wt = inverse[L1] * MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
            sw += wt;
            // Uses the same weight as the colours, so that sp / sw in finish is a true weighted
            // mean.
            sp += wt * power[L1];
            sr += wt * float(n[0]);
            sg += wt * float(n[1]);
            sb += wt * float(n[2]);
        });
        finish<Gate, Masked>(sw, sp, sr, sg, sb, mp_nbh::readPixel(c), c, out, t, st, target);
    });
}

int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, MP_WorkerFunc plain)
{
    // Built anew for each call because plain differs between callers; a static object would hold
    // on to the first caller's worker.
    const WindowOperator op = {
        kLayerRow,
        kGeometryRow,
        {{PrePass::KernelWeights, PrePass::Tables, PrePass::Luminance},
         &MP_MT_CalcColorSmoothTables,
         &MP_MT_CalcColorSmoothMasked,
         plain},
        [](MP_NeighbourhoodState &st, const MP_Params *p) {
            // Maps a parameter of 0 to an exponent of 0.002 and 1 to 2; the added 0.001 keeps it
            // above zero at the low end.
            st.curveExponent = (MP_paramValue(p, 1, 0) * 0.999f + 0.001f) * 2.0f;
            // The target's three channels come from columns 2, 3 and 4 of parameter row 2.
            for (int k = 0; k < 3; ++k)
                st.targetColour[k] = MP_paramValue(p, 2, 2 + k);
        },
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

} // namespace mp_colorsmooth

void MP_MT_CalcColorSmoothTables(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    int first, end;
    mp_nbhsmooth::tableRange(job, &first, &end);
    // A job can receive an empty share of the table.
    if (end <= first)
        return;
    // Powers go to MP_diffPowTable and weights to MP_diffInvTable, as the rows read them. The
    // colour contrast keeps its weights in the former, so the tables cannot be carried over from
    // one operator to the other.
    mp_nbhsmooth::fillDiffPower(MP_diffPowTable, first, end, st.curveExponent);
    mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, first, end, 0.05f);
    // The hue gate in place of a masking curve.
    for (int j = first; j < end; ++j)
        MP_curveTable[j] = powf(float(j) * mp_nbh::kInv65535, 24.0f);
}

void MP_MT_CalcColorSmoothMasked(TaskFuncParams job)
{
    mp_colorsmooth::rows<mp_colorsmooth::GateIndex::Colour, true>(job);
}

void MP_MT_CalcColorSmoothPlain(TaskFuncParams job)
{
    mp_colorsmooth::rows<mp_colorsmooth::GateIndex::Colour, false>(job);
}

int MP_calcPixelColorSmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    // Only the plain worker is handed over; run supplies the tables and the masked worker itself.
    return mp_colorsmooth::run(width, height, src, dst, params, &MP_MT_CalcColorSmoothPlain);
}

// The sky smoothing's plain worker is this template too.
template void mp_colorsmooth::rows<mp_colorsmooth::GateIndex::Sky, false>(const TaskFuncParams &job);

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_colorsmooth()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorSmooth", .place = 104, .run = MP_calcPixelColorSmooth, .halo = MP_haloRadius(500),
         .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
