#include "MP_nbhservices.h"
#include "MP_operatorhelpers.h"

#include "MP_blur.h"
#include "MP_nbhframe.h"
#include "MP_nbhtoolkit.h"
#include "MP_settings.h"
#include "MP_tables.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpnbhservices {

using mp_nbh::kInv65535;

// --- min-max denoise ---------------------------------------------------------------

float s_denoiseCurve[65536];   // row-1 curve at i / 65535
float s_denoiseInverse[65536]; // 0.111111 / (i + 0.001): a ninth of 1 / L

struct DenoiseState {
    int width = 0;
    int height = 0;
    int panorama = 0;
    float strength = 0.0f;
    const unsigned short *source = nullptr;
    unsigned short *destination = nullptr;
    const unsigned short *plane = nullptr;
};

void denoiseTables(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    mp_nbh::fillCurveFromRow(first, end, s_denoiseCurve, job.params, 1);
    for (int i = first; i < end; ++i)
        s_denoiseInverse[i] = 0.111111f / (float(i) + 0.001f);
}

void denoiseRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const DenoiseState *>(job.shared);
    const int w = st.width;
    const int h = st.height;
    const float s = st.strength;
    const float a = powf(s, 4.0f);
    const float b = powf(s, 0.25f);
    const float k = (1.0f - a) * 10.0f + 1.0f;
    for (int y = job.ystart; y < job.yend; ++y) {
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
        for (int x = 0; x < w; ++x) {
            int cols[3];
            if (st.panorama) {
                cols[0] = x - 1 < 0 ? w - 1 : x - 1;
                cols[2] = x + 1 >= w ? 0 : x + 1;
            } else {
                cols[0] = x > 0 ? x - 1 : 0;
                cols[2] = x + 1 < w ? x + 1 : w - 1;
            }
            cols[1] = x;
            int hi = 0, lo = 65535, sum = 0;
            for (int r = 0; r < 3; ++r) {
                const unsigned short *prow = st.plane + std::size_t(rows[r]) * std::size_t(w);
                for (int c = 0; c < 3; ++c) {
                    const int v = prow[cols[c]];
                    hi = v > hi ? v : hi;
                    lo = v < lo ? v : lo;
                    sum += v;
                }
            }
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const int L0 = st.plane[at];
            float gain = 1.0f;
            if (L0 != 0 && hi - lo > 0) {
                float J = float(hi - lo) * kInv65535 * k;
                if (J > 1.0f)
                    J = 1.0f;
                const float ratio = float(sum) * s_denoiseInverse[L0];
                gain = (ratio * (1.0f - J) + J) * b + (1.0f - b);
            }
            const float m = s_denoiseCurve[L0];
            const float g = m * gain + (1.0f - m);
            const unsigned short *sp = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = mp_nbh::code16(float(sp[c]) * g);
        }
    }
}

} // namespace mpnbhservices
} // namespace

namespace mp_nbh {

int denoiseMinMax(int width, int height, const unsigned short *src, unsigned short *dst, const MP_Params *params,
                  float progressOffset, float progressScale)
{
    using namespace mpnbhservices;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *plane = static_cast<unsigned short *>(std::malloc(std::size_t(width) * std::size_t(height) * 2));
    if (!plane)
        return -1;
    const int t = threadCount();
    MP_calcMaskLuminancePlane(src, nullptr, plane, width, height, params);

    TaskFuncParams job{};
    job.params = params;
    MP_runBands(&denoiseTables, job, 65536, MP_min(16, t));

    DenoiseState st;
    st.width = width;
    st.height = height;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.strength = powf(params->p[0][0], 0.25f) * 0.99f;
    st.source = src;
    st.destination = dst;
    st.plane = plane;
    job.shared = &st;
    const int passes = MP_max(1, int(float(height) / float(t * 64)));
    MP_runBandWaves(&denoiseRows, job, height, t, passes, false);
    reportProgress(progressOffset, progressScale, 1.0f);
    std::free(plane);
    return 0;
}

} // namespace mp_nbh
