// Water reflection below a horizon row and a band of coloured fog along a
// line.
#include "engine/effects/MP_effectframe.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstring>

using namespace mp_effects;

namespace {

// Shared by both operators of the file. Each fills only its own group of fields before its tasks
// start, so values in the other group may stem from an earlier call.
struct ReflectionState : MP_EffectState {
    float b = 0.0f, v = 1.0f, r = 0.0f, o = 0.0f;
    unsigned short *out = nullptr; // the scratch image the tasks write
    // fog
    const unsigned char *texture = nullptr;
    int tw = 0, th = 0;
    float k = 0.0f, De = 0.0f, St = 0.0f;
    float x1 = 0.0f, y1 = 0.0f, dX = 0.0f, dY = 0.0f, D = 1.0f;
    float fr = 0.0f, fg = 0.0f, fb = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};
ReflectionState g_reflection;

// Columns xstart..xend-1 (carried in ystart..yend) of every row.
template <bool FULL> void reflectionTask(TaskFuncParams job)
{
    // Reflected pixels are read from other rows of the source, so the result goes to a separate
    // buffer; writing in place would feed finished rows back into the reflection.
    const ReflectionState &st = *static_cast<const ReflectionState *>(job.shared);
    const int x0 = job.ystart, x1 = job.yend;
    const float m = float(st.height);
    const float tf = FULL ? 0.0f : MP_UI_GetFrameTime();
    const float amplitude = FULL ? 0.05f : 0.1f;
    const std::size_t W = std::size_t(st.width);
    for (int y = 0; y < st.height; ++y) {
        // Distance below the horizon as a fraction of the height; negative above it, where the
        // root is replaced by 0.
        const float base = (float(y) - st.o) / m;
        const float s = base > 0.0f ? std::sqrt(base) : 0.0f;
        const float ph = float(y) / m * kPi;
        float wave;
        // The blended variant uses no frame time and half the amplitude, so its ripples stand
        // still, while those of the plain variant move with the time.
        if (FULL)
            wave = std::sin(ph * 67.73521f * st.r) + std::cos(ph * 91.56325f * st.r);
        else
            wave = std::sin(ph * 67.73521f * st.r + tf * 0.89f) + std::cos(ph * 91.56325f * st.r - tf * 1.07f);
        // Without ripples this mirrors the row at the horizon, stretched by v: with height 1000, o
        // = 600 and v = 1, row 700 reads row 500. The ripple term grows with the square of the
        // distance, so the water is calm at the horizon. The row depends on y alone and is worked
        // out once for all columns.
        float ys = st.o - (wave * amplitude * m * (std::fabs(st.o - float(y)) / m) * st.r * (base * 3.0f) / m + base) * st.v * m;
        // Source rows beyond the image repeat its first or last row.
        ys = MP_minf(MP_maxf(ys, 0.0f), float(st.height - 1));
        const bool below = !(float(y) < st.o);
        const unsigned short *srow = st.source + std::size_t(y) * W * 3;
        unsigned short *orow = st.out + std::size_t(y) * W * 3;
        for (int x = x0; x < x1; ++x) {
            const unsigned short *sp = srow + std::size_t(x) * 3;
            MP_float3 e = load(sp);
            if (below) {
                const MP_float3 q = MP_sampleTexel16ClipFloat(float(x), ys, st.width, st.height, st.source);
                // The reflection weakens with depth: a quarter of the height below the horizon s
                // is 0.5 and half of b is left. The pixel's own share stays at 1 - b, so the sum
                // gets darker further down.
                const float k = (1.0f - s) * st.b;
                e = {(1.0f - st.b) * e.x + k * q.x, (1.0f - st.b) * e.y + k * q.y, (1.0f - st.b) * e.z + k * q.z};
            }
            putPixel<FULL>(st, x, y, sp, e, orow + std::size_t(x) * 3);
        }
    }
}

template <bool FULL> void fogTask(TaskFuncParams job)
{
    const ReflectionState &st = *static_cast<const ReflectionState *>(job.shared);
    const std::size_t W = std::size_t(st.width);
    const float tw1 = float(st.tw - 1), th1 = float(st.th - 1);
    for (int y = job.ystart; y < job.yend; ++y) {
        const float yn = float(y) / float(st.height);
        const unsigned short *s = st.source + std::size_t(y) * W * 3;
        unsigned short *d = st.destination + std::size_t(y) * W * 3;
        for (int x = 0; x < st.width; ++x, s += 3, d += 3) {
            const float xn = float(x) / float(st.width);
            // Foot of the perpendicular from the pixel to the line. The line has no ends here,
            // since t is not limited. Distances are in fractions of width and height, not in
            // pixels.
            const float t = ((xn - st.x1) * st.dX + (yn - st.y1) * st.dY) / st.D;
            const float ex = xn - (t * st.dX + st.x1), ey = yn - (t * st.dY + st.y1);
            const float P = MP_minf(std::sqrt(ex * ex + ey * ey) * 2.0f * st.k, 1.0f);
            // At P = 1 the fog weight Q is 0, so the plain variant can copy the pixel. The blended
            // variant still has to pass through blendPixel.
            if (!FULL && P >= 1.0f) {
                if (d != s) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                }
                continue;
            }
            const MP_float3 o = load(s);
            const float l = st.lumr * o.x + st.lumg * o.y + st.lumb * o.z;
            const float tv = MP_sampleTexel8WrapGreenFloat(xn * tw1, yn * th1, st.tw, st.th, st.texture);
            // Thins out with the square of the distance, and with St also over bright pixels.
            const float Q = (1.0f - P * P) * st.De * (1.0f - l * st.St) * tv;
            if constexpr (FULL) {
                const MP_float3 e{(1.0f - Q) * o.x + Q * st.fr, (1.0f - Q) * o.y + Q * st.fg, (1.0f - Q) * o.z + Q * st.fb};
                blendPixel(st, x, y, s, e, d);
            } else {
                const float col[3] = {st.fr, st.fg, st.fb};
                for (int c = 0; c < 3; ++c)
                    d[c] = (unsigned short)MP_clamp(int((1.0f - Q) * float(s[c]) + Q * col[c] * 65535.0f), 0, 65535);
            }
        }
    }
}

} // namespace

int MP_calcPixelReflection(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    unsigned short *work = nullptr;
    std::size_t bytes = 0;
    if (const int rc = checkWithScratch(width, height, src, dst, params, &work, &bytes))
        return rc;
    ReflectionState &st = g_reflection;
    begin(st, width, height, src, dst, params, 4, 5);
    std::memcpy(work, src, bytes);
    st.out = work;
    st.b = slider(params, 0);
    // Slider 0 gives 0.5, 0.25 gives 1 (a true mirror image) and 1 gives 2.5.
    st.v = (slider(params, 1) * 2.0f - 0.5f) + 1.0f;
    st.r = slider(params, 2);
    st.o = MP_paramValue(params, 3, 1) * float(height);
    // Tasks own column ranges; the number of passes follows the height.
    const int t = bandCount();
    // One pass per 64 * t rows, rounded down: height 2000 and t = 4 give 7.
    const int passes = MP_max(1, int(float(height) / float(64 * t)));
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    MP_runBandWaves(needsBlend(st) ? &reflectionTask<true> : &reflectionTask<false>, job, width, t, passes, true, 8);
    // After a stop some columns may be unfinished, so the result is not copied to dst.
    if (!stopped())
        std::memcpy(dst, work, bytes);
    return 0;
}

int MP_calcPixelTiltFog(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    // The 0.05 keeps a product just under a whole number from being cut to the slot below. Sliders
    // from 0 to 1 reach slots 520 to 527.
    const int slot = 520 + int(slider(params, 0) * 7.0f + 0.05f);
    const unsigned char *texture = MP_UI_GetTextureSlotBuffer(slot);
    const int tw = MP_UI_GetTextureSlotWidth(slot), th = MP_UI_GetTextureSlotHeight(slot);
    if (!texture || tw < 1 || th < 1) {
        // No fog picture: the image stays as it is.
        if (dst != src)
            std::memcpy(dst, src, std::size_t(width) * std::size_t(height) * 6);
        return 0;
    }
    ReflectionState &st = g_reflection;
    begin(st, width, height, src, dst, params, 6, 7);
    st.texture = texture;
    st.tw = tw;
    st.th = th;
    // Slider 1 gives 0, which puts the whole image at full fog; slider 0 gives 4, where the fog
    // ends 0.125 from the line.
    st.k = 4.0f - 4.0f * slider(params, 1);
    st.De = slider(params, 2);
    st.St = slider(params, 3);
    st.x1 = MP_paramValue(params, 4, 0, -4.0f, 4.0f);
    st.y1 = MP_paramValue(params, 4, 1, -4.0f, 4.0f);
    st.dX = MP_paramValue(params, 4, 2, -4.0f, 4.0f) - st.x1;
    st.dY = MP_paramValue(params, 4, 3, -4.0f, 4.0f) - st.y1;
    st.D = st.dX * st.dX + st.dY * st.dY;
    // When both points coincide, t becomes 0 and the fog lies around that point instead of along a
    // line.
    if (!(st.D > 0.0f))
        st.D = 0.001f;
    st.fr = MP_paramValue(params, 5, 2);
    st.fg = MP_paramValue(params, 5, 3);
    st.fb = MP_paramValue(params, 5, 4);
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    runRows(needsBlend(st) ? &fogTask<true> : &fogTask<false>, st, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_reflection()
{
    // Each geometryRow repeats the last argument its operator hands to begin; keep the two in
    // step.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelTiltFog", .place = 137, .run = MP_calcPixelTiltFog, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 7},
        {.name = "MP_calcPixelReflection", .place = 225, .run = MP_calcPixelReflection, .halo = MP_haloFixed(0),
         .geometryRow = 5},
    };
    return kOperators;
}
