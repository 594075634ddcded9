/*
 * Supplies the steps the operators share: reading their parameter rows into the state, filling the
 * mask table, and building and blurring the luminance plane. softReadRows comes first, because the
 * passes take size, parameters and weights from the state. The plane pass must precede the blur,
 * which replaces the plane in place.
 */
#include "engine/colour/MP_softframe.h"

#include "engine/shared/MP_blur.h"
#include "engine/settings/MP_limits.h"
namespace {
namespace mpsoftframe {

using namespace mp_colour;

void planeTask(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    forBandPixels(job, st.width, [&](std::size_t i) {
        const unsigned short *p = st.input + i * 3;
        // The shift removes the 14 weight bits and one more, taking 16-bit codes to 15 bits: white
        // with weights summing to 16384 gives 65535 x 16384 >> 15 = 32767.
        std::int64_t l = (p[0] * st.wr + p[1] * st.wg + p[2] * st.wb) >> 15;
        // Weights that sum to 1 keep l in 0..32767; others are held there.
        if (l < 0)
            l = 0;
        else if (l > 32767)
            l = 32767;
        st.plane[i] = short(st.invert ? 32767 - l : l);
    });
}

void maskTask(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    fillCurve(g_maskTable, job.ystart, job.yend, job.params, st.maskRow);
}

} // namespace mpsoftframe
} // namespace

namespace mp_colour {

SoftState g_soft;

void softReadRows(SoftState &st, MP_Params *params, int width, int height, int maskRow, int layerRow,
                  int geometryRow)
{
    st.readCombo(width, height, params, layerRow, geometryRow);
    st.maskRow = maskRow;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.wr = fixed14(params->lumr);
    st.wg = fixed14(params->lumg);
    st.wb = fixed14(params->lumb);
}

void softMaskTablePass(SoftState &st, int tasks) { runTablePass(mpsoftframe::maskTask, &st, st.params, tasks); }

void softPlanePass(SoftState &st, int bands)
{
    runChunkedRows(mpsoftframe::planeTask, &st, st.params, st.width, st.height, false, bands);
}

void softPlanePassSingleChunk(SoftState &st)
{
    runSingleChunk(mpsoftframe::planeTask, &st, st.params, st.width, st.height);
}

int softBlurSize(int width, int height, float f)
{
    const float half = float(MP_max(width, height)) * f * 0.5f;
    // Written as a negation so that NaN also ends here, along with zero and negative sizes.
    if (!(half > 0.0f))
        return 0;
    // Held before the conversion, since a float beyond the int range has no defined int value.
    // Normally 1001 x 600 with f = 0.25 gives 125.125, so 250.
    if (half >= float(1 << 28))
        return 1 << 29;
    return 2 * int(half);
}

void softBlurPlane(SoftState &st, float f, int passes, short *temp)
{
    const int K = softBlurSize(st.width, st.height, f);
    if (MP_UI_GetPanoramaMode() != 0) {
        // The wrapping blur takes its size and pass count through a parameter block, so a local
        // one is filled and the operator's own stays unchanged.
        MP_Params local{};
        local.p[0][0] = float(K);
        local.p[1][0] = float(passes);
        MP_BlurShortBufferParamsWrap(st.width, st.height, st.plane, st.plane, 2, 2, &local);
    } else if (temp) {
        MP_MT_BlurShortBufferKernelSizeTemp(K, passes, st.width, st.height, st.plane, st.plane, 2, 2, temp);
    } else {
        MP_MT_BlurShortBufferKernelSize(K, passes, st.width, st.height, st.plane, st.plane, 2, 2);
    }
}

int softCappedPlaneBands(int width, int height)
{
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    int n = threadCount();
    if (pixels < 125000)
        n = MP_min(n, 2);
    else if (pixels < 250000)
        n = MP_min(n, 4);
    else if (pixels < 500000)
        n = MP_min(n, 8);
    return n;
}

} // namespace mp_colour
