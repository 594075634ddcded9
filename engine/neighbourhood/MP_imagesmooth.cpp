// Edge-preserving smoothing: the bilateral average of each pixel's window,
// held back by the weighted mean of a power of the luminance differences and
// applied as far as the masking curve at the pixel's luminance says.
#include "engine/frames/MP_bilateraltile.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cstdint>

namespace {
namespace mpimagesmooth {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

using mp_bilateraltile::Sums;

// Adds one sample with plane value ln and colour n, read through the
// centre's tables.
inline void add(Sums &s, float kernelWeight, const float *inverse, const float *power, int ln,
                const unsigned short *n)
{
    const float wt = kernelWeight * inverse[ln];
    s.w += wt;
    s.p += wt * power[ln];
    s.r += wt * float(n[0]);
    s.g += wt * float(n[1]);
    s.b += wt * float(n[2]);
}

template <bool Masked>
inline void finish(const Sums &sum, int lc, const unsigned short *c, unsigned short *out, float t,
                   const MP_NeighbourhoodState &st)
{
    if (keptWithoutSamples(sum.w, c, out))
        return;
    const float inv = 1.0f / sum.w;
    const float s = sum.p * inv;
    const float m = MP_curveTable[lc];
    const float sums[3] = {sum.r, sum.g, sum.b};
    if (!Masked) {
        const float keep = 1.0f - m + m * s;
        const float take = m * ((1.0f - s) * inv);
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(float(c[k]) * keep + take * sums[k]);
        return;
    }
    const MP_float3 o = mp_nbh::readPixel(c);
    const float f = inv * kInv65535;
    const MP_float3 n = {m * ((1.0f - s) * sums[0] * f + s * o.x) + (1.0f - m) * o.x,
                         m * ((1.0f - s) * sums[1] * f + s * o.y) + (1.0f - m) * o.y,
                         m * ((1.0f - s) * sums[2] * f + s * o.z) + (1.0f - m) * o.z};
    mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
}

// Two neighbouring pixels whose windows lie inside the image, side by side.
inline void pairSums(int x, int y, const MP_NeighbourhoodState &st, Sums &a, Sums &b)
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    const int la = st.luminance[at], lb = st.luminance[at + 1];
    const float *inverseA = MP_diffInvTable + 65536 - la, *powerA = MP_diffPowTable + 65536 - la;
    const float *inverseB = MP_diffInvTable + 65536 - lb, *powerB = MP_diffPowTable + 65536 - lb;
    walkPairInside(x, y, st, [&](float kernel, std::size_t idx) {
        add(a, kernel, inverseA, powerA, st.luminance[idx], st.source + idx * 3);
        add(b, kernel, inverseB, powerB, st.luminance[idx + 1], st.source + (idx + 1) * 3);
    });
}

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const int reach = windowReach(st);
#if MP_HAVE_AVX2_TARGET
    // Eight pixels at a time with the sums of the per-pixel walk, each
    // finished as the walk below finishes it.
    auto group = [&](int x, int y, std::size_t at, int n, const std::int32_t *centres, const float *acc) {
        for (int i = 0; i < n; ++i) {
            const unsigned short *c = st.source + (at + std::size_t(i)) * 3;
            unsigned short *out = st.destination + (at + std::size_t(i)) * 3;
            float t = 1.0f;
            if (Masked && !geometryOpacity(job.params, x + i, y, st.width, st.height, kGeometryRow, &t)) {
                mp_nbh::storePixel(out, mp_nbh::readPixel(c));
                continue;
            }
            finish<Masked>(mp_bilateraltile::lane(acc, i), centres[i], c, out, t, st);
        }
    };
    if (!st.panorama && MP_useAvx2() && mp_bilateraltile::tiledRows(job, st, 0.05f, group))
        return;
#endif
    // Two at a time where both windows lie inside the image (and pairs are
    // allowed), otherwise one at a time.
    const bool pairs = !Masked && !st.panorama;
    geometryPixels<Masked>(job, kGeometryRow, [&](int x, int y, std::size_t at, const unsigned short *c,
                                                  unsigned short *out, float t) {
        if (pairs && x >= reach && x + 1 + reach <= st.width - 1) {
            Sums a, b;
            pairSums(x, y, st, a, b);
            finish<false>(a, st.luminance[at], c, out, 1.0f, st);
            finish<false>(b, st.luminance[at + 1], c + 3, out + 3, 1.0f, st);
            return 2;
        }
        const int lc = st.luminance[at];
        const float *inverse = MP_diffInvTable + 65536 - lc;
        const float *power = MP_diffPowTable + 65536 - lc;
        Sums sum;
        mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
            add(sum, MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx], inverse, power,
                st.luminance[idx], st.source + idx * 3);
        });
        finish<Masked>(sum, lc, c, out, t, st);
        return 1;
    });
}

} // namespace mpimagesmooth
} // namespace

void MP_MT_CalcImageSmoothMasked(TaskFuncParams job) { mpimagesmooth::rows<true>(job); }
void MP_MT_CalcImageSmoothPlain(TaskFuncParams job) { mpimagesmooth::rows<false>(job); }

int MP_calcPixelImageSmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mp_nbhsmooth;
    static const WindowOperator op = {
        mpimagesmooth::kLayerRow,
        mpimagesmooth::kGeometryRow,
        {{PrePass::KernelWeights, PrePass::Tables, PrePass::Luminance},
         &MP_MT_CalcSmoothCurveTables,
         &MP_MT_CalcImageSmoothMasked,
         &MP_MT_CalcImageSmoothPlain},
        [](MP_NeighbourhoodState &st, const MP_Params *p) {
            st.curveExponent = (MP_paramValue(p, 1, 0) * 0.999f + 0.001f) * 2.0f;
        },
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_imagesmooth()
{
    static constexpr MP_NeutralCondition kImageSmoothOff[] = {MP_neutralZero(1), MP_neutralZero(3)};
    static constexpr MP_NeutralRule kImageSmoothOffRule{16, kImageSmoothOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelImageSmooth", .place = 90, .run = MP_calcPixelImageSmooth, .halo = MP_haloRadius(500),
         .splineRow = 2, .geometryRow = 4, .neutral = &kImageSmoothOffRule, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
