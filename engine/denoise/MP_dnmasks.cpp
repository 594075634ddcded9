#include "MP_dnmasks.h"

#include "MP_dnframe.h"
#include "masks/MP_detailmask.h"
#include "masks/MP_maskprimitives.h"

#include <cmath>

namespace mp_dn {

namespace {

struct ArtifactJob {
    int width;
    float exponent;
    float share;
    float polarity;
    const unsigned short *lum;
    unsigned short *mask;
};

void artifactRows(TaskFuncParams job)
{
    const ArtifactJob &a = *static_cast<const ArtifactJob *>(job.shared);
    const float norm = 3.5f * sqrtf(2.0f);
    for (int y = job.ystart; y < job.yend; ++y) {
        const float fy = float(y & 7) - 3.5f;
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(a.width) + std::size_t(x);
            const float fx = float(x & 7) - 3.5f;
            const float d = sqrtf(fx * fx + fy * fy) / norm;
            int m = safeTrunc(powf(d, a.exponent) * 65535.0f);
            const int l = a.lum[i];
            if (a.share > 0.0f)
                m += safeTrunc(a.share * 2.0f * float(MP_max(0, l - 32768)));
            else if (a.share < 0.0f)
                m += safeTrunc(a.share * float(2 * MP_min(32767, l) - 65534));
            m = MP_clamp(m, 0, 65535);
            a.mask[i] = (unsigned short)(a.polarity < 0.0f ? 65535 - m : m);
        }
    }
}

} // namespace

void detailMask(float strength, float brightShare, float sign, int rebuild, int threads, int width, int height,
                const unsigned short *plane, unsigned short *mask, const MP_Params *params)
{
    MP_calcDetailMask(strength, brightShare, sign, rebuild, threads, width, height, plane, mask, params);
}

void normalizeMask(unsigned short *mask, int width, int height) { MP_normalizeMask(mask, width, height); }

void smoothMask(unsigned short *mask, int width, int height, float radius)
{
    MP_smoothMask(mask, width, height, radius);
}

void invertMask(unsigned short *mask, int width, int height, int flag)
{
    MP_invertMask(mask, width, height, flag);
}

void blockArtifactMask(float strength, float brightShare, float polarity, int threads, int width, int height,
                       const unsigned short *luminance, unsigned short *mask)
{
    if (!luminance || !mask || width < 1 || height < 1)
        return;
    ArtifactJob a{};
    a.width = width;
    a.exponent = (1.0f - finiteOr(strength, 0.0f, 1.0f, 0.0f)) * 7.0f + 1.0f;
    a.share = finiteOr(brightShare, -1.0f, 1.0f, 0.0f);
    a.polarity = polarity;
    a.lum = luminance;
    a.mask = mask;
    MP_runRowBands(&artifactRows, &a, height, MP_maskBandCount(width, height, threads));
}

void showMaskOverlay(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const MP_Params *params = job.params;
    const int W = st.width, H = st.height;
    const int b = MP_clamp(st.displayStrength, 0, 16384);
    const bool geo = params->geometry_needed != 0;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(W) + std::size_t(x);
            unsigned short *px = st.destination + i * 3;
            const float o = geo ? MP_getGeometryOpacity(x, y, W, H, st.geometryRow, params) : 1.0f;
            if (o <= 0.0f) {
                for (int c = 0; c < 3; ++c)
                    px[c] = code16(float(px[c]) * kInv65535 * 65535.0f);
                continue;
            }
            const int grey = (safeTrunc(splineTable[st.lumPlane[i]] * 16383.0f) * int(st.maskPlane[i])) >> 14;
            for (int c = 0; c < 3; ++c) {
                const int v = px[c];
                const int v2 = (grey * b + v * (16384 - b)) >> 14;
                px[c] = code16(((1.0f - o) * float(v) / 65535.0f + o * float(v2) / 65535.0f) * 65535.0f);
            }
        }
}

} // namespace mp_dn
