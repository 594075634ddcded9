// Polar light: an aurora curtain of short vertical rays hanging from a wavy
// version of a baseline, with random frequencies from a seeded generator.
#include "engine/effects/MP_effectframe.h"
#include "engine/settings/MP_system.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"

#include <cmath>
#include <cstring>

using namespace mp_effects;

namespace {

// Brightness along a ray from its first row to its last. Thirteen points make twelve intervals,
// which is why the task scales by 12 and caps the interval index at 11.
constexpr int kRayProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

// Settings of one call: the entry function fills them before the tasks start, and the tasks only
// read them. The baseline starts at (X1, Y1), spans (DX, DY) pixels and is walked in S steps.
struct PolarState : MP_EffectState {
    float G = 0.0f, Hs = 0.0f, F = 0.0f;
    float X1 = 0.0f, Y1 = 0.0f, DX = 0.0f, DY = 0.0f, S = 1.0f;
    float fx1 = 0, fx2 = 0, fl1 = 0, fl2 = 0, fb1 = 0, fb2 = 0, fb3 = 0, fh1 = 0, fh2 = 0;
    float cr = 0, cg = 0, cb = 0;
};
PolarState g_polar;

struct Ray {
    int yb, L, yh;
};

// The entry function's row bounds and the drawing task both call this, so they agree on where a
// ray lies. The length swings between 0.55 and 0.85 of height times Hs, and shrinks with yb: all
// of it at row 0, a fifth at yb = height. The minimum of 1 keeps the later division by L valid.
inline Ray polarRay(const PolarState &st, float t, float a)
{
    Ray r;
    r.yb = int(t * st.DY / st.S + st.Y1);
    r.L = MP_max(1, int(float(st.height) * st.Hs * (0.05f * std::sin(a * st.fl2) + 0.1f * std::sin(a * st.fl1) + 0.7f) *
                        (1.0f - 0.8f * float(r.yb) / float(st.height))));
    r.yh = r.yb + int((0.05f * std::sin(a * st.fh1) * st.DY + 0.03f * std::sin(a * st.fh2) * st.DY) * 0.5f * st.F);
    return r;
}

// Each task walks the whole baseline and clips every ray to its own rows. The skip tests must
// therefore not depend on the band, or a ray would break off at a band border.
void polarRayTask(TaskFuncParams job)
{
    const PolarState &st = *static_cast<const PolarState *>(job.shared);
    const int b0 = job.ystart, b1 = job.yend;
    const std::size_t W = std::size_t(st.width);
    float xprev = st.DX > 0.0f ? -1.0e9f : (st.DX < 0.0f ? 1.0e9f : 0.0f);
    for (int ti = 0; float(ti) < st.S; ++ti) {
        const float t = float(ti);
        const float u = t / st.S;
        const float a = u * kPi * st.F;
        const float x = std::sin(a * st.fx1) * st.DX * 0.05f + std::sin(a * st.fx2) * st.DX * 0.03f + u * st.DX + st.X1;
        // Written so that NaN fails too; converting NaN or a huge float to int is undefined.
        if (!(std::fabs(x) < 1.0e9f))
            continue;
        const int c = int(x);
        // Where the wave turns back against the direction of DX, samples are dropped instead of
        // lighting the same columns again. A vertical baseline has no such direction and keeps
        // them all.
        if (!((st.DX > 0.0f && x > xprev) || (st.DX < 0.0f && x < xprev) || st.DX == 0.0f))
            continue;
        // The ray also writes column c + 1, so both columns must lie inside the row.
        if (c < 1 || c > st.width - 2)
            continue;
        xprev = x;
        const float half = st.S * 0.5f;
        const float d = std::fabs(half - t) / half;
        const float q = (0.15f * std::sin(a * st.fb1) + 0.1f * std::sin(a * st.fb2) + 0.05f * std::sin(a * st.fb3) + 0.4f) *
                        (1.0f - d * d);
        if (q * st.G <= 0.05f)
            continue;
        const float fr = x - float(c);
        const float col[3] = {st.cr, st.cg, st.cb};
        int left[3], right[3];
        // Splits the light by the fraction of x: 10.25 gives 75 percent to column 10 and 25
        // percent to column 11.
        for (int k = 0; k < 3; ++k) {
            const float A = col[k] * st.G * q * 256.0f;
            left[k] = int((1.0f - fr) * A);
            right[k] = int(fr * A);
        }
        const Ray ray = polarRay(st, t, a);
        const int first = ray.yh - (ray.L >> 1);
        // Clips to the band: first = 90, L = 40 and rows 100 to 119 give i from 10 to 29.
        const int i0 = first > b0 ? 0 : b0 - first;
        const int i1 = first + ray.L >= b1 ? b1 - first : ray.L;
        const float step = 12.0f / float(ray.L);
        for (int i = i0; i < i1; ++i) {
            const int row = first + i;
            if (row < 0 || row >= st.height)
                continue;
            const float s = float(i) * step;
            const int k = MP_min(int(s), 11);
            const int w = int((s - float(k)) * 256.0f);
            // The profile value is scaled by 256 and so is left or right, hence the shift by 16:
            // 152 * 256 * 4480 >> 16 adds 2660. The product is formed in 64 bits.
            const std::int64_t P = std::int64_t(kRayProfile[k]) * (256 - w) + std::int64_t(kRayProfile[k + 1]) * w;
            unsigned short *p = st.destination + (std::size_t(row) * W + std::size_t(c)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                p[ch] = (unsigned short)MP_min(65535, int(p[ch]) + int((P * left[ch]) >> 16));
                p[ch + 3] = (unsigned short)MP_min(65535, int(p[ch + 3]) + int((P * right[ch]) >> 16));
            }
        }
    }
}

} // namespace

int MP_calcPixelPolarLight(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    unsigned short *copy = nullptr;
    std::size_t bytes = 0;
    if (const int rc = checkWithScratch(width, height, src, dst, params, &copy, &bytes))
        return rc;
    PolarState &st = g_polar;
    begin(st, width, height, src, dst, params, 6, 7);
    // Drawing adds onto dst, which may be src itself, so the blend at the end needs this untouched
    // copy.
    std::memcpy(copy, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);
    st.G = slider(params, 0) * 25.0f;
    st.Hs = slider(params, 1);
    st.F = slider(params, 2) * 0.7f;
    const float variant = slider(params, 3);
    st.X1 = MP_paramValue(params, 4, 0, -4.0f, 4.0f) * float(width);
    st.Y1 = MP_paramValue(params, 4, 1, -4.0f, 4.0f) * float(height);
    const float X2 = MP_paramValue(params, 4, 2, -4.0f, 4.0f) * float(width);
    const float Y2 = MP_paramValue(params, 4, 3, -4.0f, 4.0f) * float(height);
    st.DX = X2 - st.X1;
    st.DY = Y2 - st.Y1;
    // About ten steps per pixel of baseline; at least 1, so dividing by S is valid.
    st.S = MP_maxf(1.0f, 10.0f * std::sqrt(st.DX * st.DX + st.DY * st.DY));
    st.cr = MP_paramValue(params, 5, 2);
    st.cg = MP_paramValue(params, 5, 3);
    st.cb = MP_paramValue(params, 5, 4);

    MP_setRandomSeed(0x12345678u);
    // The fixed seed makes equal settings repeat the same picture. The variant picks how far the
    // chain of reseeding runs: 0.5 gives 50 rounds.
    for (int i = 0; float(i) < 100.0f * variant; ++i) {
        const unsigned r1 = unsigned(MP_getRandom()), r2 = unsigned(MP_getRandom());
        MP_setRandomSeed(r1 * 32768u + r2);
    }
    float *f[9] = {&st.fx1, &st.fx2, &st.fl1, &st.fl2, &st.fb1, &st.fb2, &st.fb3, &st.fh1, &st.fh2};
    const float base[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    // Each factor lies between 1 and about 2.24. The draws follow the order of f, so reordering
    // that array changes every picture.
    for (int i = 0; i < 9; ++i)
        *f[i] = base[i] * (1.0f + float(MP_getRandom() & 0x7FFF) / 26384.0f);

    // Starts as an empty range, so nothing is drawn if no ray meets the image.
    int top = height, bottom = 0;
    for (int ti = 0; float(ti) < st.S; ++ti) {
        const float t = float(ti);
        const float a = t / st.S * kPi * st.F;
        const float cx = std::sin(a * st.fx1) * st.DX * 0.05f + std::sin(a * st.fx2) * st.DX * 0.03f + t * st.DX / st.S + st.X1;
        // Looser than the task's tests: one more column on each side and no check of direction or
        // brightness. The range may come out too tall, but it does not cut off a drawn ray.
        if (!(std::fabs(cx) < 1.0e9f) || int(cx) < 0 || int(cx) >= width)
            continue;
        const Ray ray = polarRay(st, t, a);
        const int first = ray.yh - (ray.L >> 1);
        top = MP_min(top, first);
        bottom = MP_max(bottom, first + ray.L);
    }
    top = MP_max(top, 0);
    bottom = MP_min(bottom, height);
    if (top < bottom)
        runSinglePass(&polarRayTask, st, top, bottom);
    if (needsBlend(st) && !stopped()) {
        st.source = copy;
        st.effect = dst;
        runBlend(st);
    }
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_polarlight()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelPolarLight", .place = 265, .run = MP_calcPixelPolarLight, .halo = MP_haloFixed(0),
         .geometryRow = 7},
    };
    return kOperators;
}
